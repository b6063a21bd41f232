/*
 * Mirrors a ticket buffer into a read-only text control. The constructor copies the lines already
 * there, then follows the buffer's signals: emptied, one line added, or several added from an
 * index on. Every addition ends in Insertar, which relies on lineas_ to know whether a new
 * paragraph must be opened first.
 */
#include "screens/VistaMemoFormato.h"

#include "printing/MemoFormato.h"

#include <QTextCursor>

TVistaMemoFormato::TVistaMemoFormato(TMemoFormato& memo, QWidget* padre)
    : QPlainTextEdit(padre)
{
    setObjectName("MemoFormato");
    setReadOnly(true);
    // Without wrapping, a long ticket line stays on one row, and the fixed-width font keeps its
    // columns aligned.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFont("Courier New", 9));
    AgregarDesde(memo, 0);
    connect(&memo, &TMemoFormato::Vaciado, this, &TVistaMemoFormato::Vaciar);
    connect(&memo, &TMemoFormato::LineaAgregada, this, &TVistaMemoFormato::Agregar);
    connect(&memo, &TMemoFormato::LineasAgregadas, this,
        [this, &memo](int desde) { AgregarDesde(memo, desde); });
}

void TVistaMemoFormato::Vaciar()
{
    clear();
    // clear() leaves one empty paragraph; the zero makes the next insertion fill it and not leave
    // a blank line on top.
    lineas_ = 0;
}

// A cursor of its own on the document writes at the end, whatever the user has selected in the
// view; read-only mode stops just the user's edits.
void TVistaMemoFormato::Agregar(const QString& texto, const QColor& color)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    Insertar(cursor, texto, color);
}

void TVistaMemoFormato::AgregarDesde(const TMemoFormato& memo, int desde)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Each run of lines of one colour goes in as one text: a long ticket is one insertion.
    const QVector<TMemoFormato::TLinea>& lineas = memo.Lineas();
    // Lines coloured black, black, red make two insertions: the first two joined by a paragraph
    // separator, then the red one. An index at or past the end inserts nothing.
    for (int i = desde; i < lineas.size();) {
        QString texto = lineas[i].Texto;
        int fin = i + 1;
        for (; fin < lineas.size() && lineas[fin].Color == lineas[i].Color; ++fin)
            texto += QChar::ParagraphSeparator + lineas[fin].Texto;
        Insertar(cursor, texto, lineas[i].Color);
        i = fin;
    }
    cursor.endEditBlock();
}

void TVistaMemoFormato::Insertar(QTextCursor& cursor, const QString& texto, const QColor& color)
{
    // Counts insertions, not ticket lines: a run of three lines adds 1. That is enough, as the
    // test is just whether something was inserted before.
    if (lineas_++ > 0)
        cursor.insertBlock();
    QTextCharFormat formato;
    formato.setForeground(color);
    cursor.insertText(texto, formato);
}
