#pragma once

#include "entities/EPedidoDetalle.h"
#include "sales/LineaVenta.h"

#include <cstddef>
#include <iterator>
#include <type_traits>

// The sale lines of the general sale seen as its details: element i is the Detalle of row i of
// the sale's rows, never a copy, so the grid and whoever reads or writes the details agree.
class TDetallesVenta {
public:
    template <typename Base, typename Ref>
    class TIterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TPedidoDetalle;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;

        TIterador() = default;
        explicit TIterador(Base Posicion)
            : it_(Posicion)
        {
        }
        reference operator*() const { return it_->Detalle; }
        pointer operator->() const { return &it_->Detalle; }
        TIterador& operator++()
        {
            ++it_;
            return *this;
        }
        TIterador operator++(int)
        {
            TIterador previo = *this;
            ++it_;
            return previo;
        }
        bool operator==(const TIterador&) const = default;

    private:
        Base it_ {};
    };
    using iterator = TIterador<ALineaVenta::iterator, TPedidoDetalle&>;
    using const_iterator = TIterador<ALineaVenta::const_iterator, const TPedidoDetalle&>;

    explicit TDetallesVenta(ALineaVenta& Lineas)
        : lineas_(Lineas)
    {
    }
    TDetallesVenta(const TDetallesVenta&) = delete;
    TDetallesVenta& operator=(const TDetallesVenta&) = delete;

    // The lines become these details, one fresh line each.
    TDetallesVenta& operator=(const APedidoDetalle& Detalles);
    // A copy of the details, in row order.
    operator APedidoDetalle() const;

    std::size_t size() const { return lineas_.size(); }
    bool empty() const { return lineas_.empty(); }
    TPedidoDetalle& operator[](std::size_t i) { return lineas_[i].Detalle; }
    const TPedidoDetalle& operator[](std::size_t i) const { return lineas_[i].Detalle; }
    TPedidoDetalle& at(std::size_t i) { return lineas_.at(i).Detalle; }
    const TPedidoDetalle& at(std::size_t i) const { return lineas_.at(i).Detalle; }
    TPedidoDetalle& front() { return lineas_.front().Detalle; }
    const TPedidoDetalle& front() const { return lineas_.front().Detalle; }
    TPedidoDetalle& back() { return lineas_.back().Detalle; }
    const TPedidoDetalle& back() const { return lineas_.back().Detalle; }
    iterator begin() { return iterator(lineas_.begin()); }
    iterator end() { return iterator(lineas_.end()); }
    const_iterator begin() const { return const_iterator(lineas_.cbegin()); }
    const_iterator end() const { return const_iterator(lineas_.cend()); }

    // A line with only its detail; the grid fills what it shows beside it (package lines).
    void push_back(const TPedidoDetalle& Detalle);
    void clear() { lineas_.clear(); }

private:
    ALineaVenta& lineas_;
};
