#pragma once

#include <QPlainTextEdit>

class QTextCursor;
class TMemoFormato;

// Read-only view of a ticket buffer (the MemoFormato control): one text line per ticket line,
// each in its colour, in "Courier New".
class TVistaMemoFormato : public QPlainTextEdit {
public:
    explicit TVistaMemoFormato(TMemoFormato& memo, QWidget* padre = nullptr);

private:
    void Vaciar();
    void Agregar(const QString& texto, const QColor& color);
    void AgregarDesde(const TMemoFormato& memo, int desde);
    void Insertar(QTextCursor& cursor, const QString& texto, const QColor& color);

    int lineas_ = 0;
};
