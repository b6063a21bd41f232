#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The ticket buffer: the text lines of the ticket being built, each with the colour it shows in
// on screen, and the paper-cut and cash-drawer switches that printing reads. Tickets are built
// and printed on the main thread only; any change from another thread throws.
class TMemoFormato : public QObject {
    Q_OBJECT

public:
    struct TLinea {
        QString Texto;
        QColor Color;
    };

    // Empties the buffer and sets the text colour back to opaque black; the switches stay.
    void Clear();
    void Add(const QString& linea);
    // Colour of the lines added from now on (screen only: printing is always black).
    void SetFontColor(const QColor& color);

    int Count() const { return int(lineas_.size()); }
    const QVector<TLinea>& Lineas() const { return lineas_; }
    QStringList Lines() const;
    // Every line joined by line breaks.
    QString Text() const;

    bool CortarPapel() const { return cortarPapel_; }
    bool AbrirCajon() const { return abrirCajon_; }
    void SetCortarPapel(bool valor);
    void SetAbrirCajon(bool valor);

    // While a batch is open (nested ones count once) added lines are not signalled one by one:
    // LineasAgregadas reports them all when the outermost batch closes.
    void AbrirLote();
    void CerrarLote();

signals:
    void Vaciado();
    void LineaAgregada(const QString& texto, const QColor& color);
    // Lines from index `desde` on were added in one batch.
    void LineasAgregadas(int desde);

private:
    int lotes_ = 0;
    int desdeLote_ = 0;
    QVector<TLinea> lineas_;
    QColor color_ = Qt::black;
    bool cortarPapel_ = false;
    bool abrirCajon_ = false;
};

// A batch of the buffer for its lifetime: a long ticket reaches the on-screen view at once.
class TLoteMemoFormato {
public:
    explicit TLoteMemoFormato(TMemoFormato& memo)
        : memo_(memo)
    {
        memo_.AbrirLote();
    }
    ~TLoteMemoFormato() { memo_.CerrarLote(); }
    TLoteMemoFormato(const TLoteMemoFormato&) = delete;
    TLoteMemoFormato& operator=(const TLoteMemoFormato&) = delete;

private:
    TMemoFormato& memo_;
};

// The program's one ticket buffer.
TMemoFormato& MemoFormato();
