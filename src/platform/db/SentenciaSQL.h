#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A statement as the drivers run it: every named parameter ":Name" replaced by "?", the distinct
// names in order of first appearance and, per "?", the index of its name. Names are matched
// without regard to case; a name may appear more than once.
struct TSentenciaSQL {
    QString Texto;
    QStringList Nombres;
    std::vector<QByteArray> NombresUtf8; // Nombres in UTF-8, for names given as byte texts
    std::vector<int> Ocurrencias;
};

// Finds the parameters of `sql`, skipping quoted texts, quoted names and comments.
TSentenciaSQL AnalizarSentencia(const QString& sql);

// AnalizarSentencia of a text, kept for the calling thread: a procedure runs the same few texts
// over and over.
std::shared_ptr<const TSentenciaSQL> SentenciaAnalizada(const QString& sql);

// Splits a script into its batches at the lines that hold only "GO" (any case); a script without
// such lines is one batch. Empty batches are dropped.
QStringList DividirLotes(const QString& script);
