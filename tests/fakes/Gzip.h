#pragma once

#include <QByteArray>

// `datos` as a gzip stream (RFC 1952), as a server sends a body with "Content-Encoding: gzip".
QByteArray Gzip(const QByteArray& datos);
