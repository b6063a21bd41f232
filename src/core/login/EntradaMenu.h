#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One entry of the side menu: its text and its children's.
struct TEntradaMenu {
    QString Texto;
    QStringList Hijos;

    bool operator==(const TEntradaMenu&) const = default;
};

using AEntradaMenu = std::vector<TEntradaMenu>;
