/*
 * Mirrors the ticket memo in a read-only text box: the constructor copies the lines already there,
 * then the memo's signals keep the view in step as it is emptied or grows.
 */
#include "printing/VistaMemoFormato.h"

#include "printing/MemoFormato.h"

#include <QTextCursor>

TVistaMemoFormato::TVistaMemoFormato(TMemoFormato& memo, QWidget* padre)
    : QPlainTextEdit(padre)
{
    setObjectName("MemoFormato");
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFont("Courier New", 9));
    for (const TMemoFormato::TLinea& linea : memo.Lineas())
        Agregar(linea.Texto, linea.Color);
    connect(&memo, &TMemoFormato::Vaciado, this, &TVistaMemoFormato::Vaciar);
    connect(&memo, &TMemoFormato::LineaAgregada, this, &TVistaMemoFormato::Agregar);
}

void TVistaMemoFormato::Vaciar()
{
    clear();
    lineas_ = 0;
}

void TVistaMemoFormato::Agregar(const QString& texto, const QColor& color)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A new document already holds one empty block, so the first line goes into it. Counting
    // lines, rather than testing for text, also keeps an empty first line.
    if (lineas_++ > 0)
        cursor.insertBlock();
    QTextCharFormat formato;
    formato.setForeground(color);
    cursor.insertText(texto, formato);
}
