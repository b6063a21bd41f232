#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder per test; removed with the object.
class TempDir {
public:
    TempDir() { dir_.setAutoRemove(true); }
    QString path() const { return dir_.path(); }
    // Path of a file inside the folder.
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
