#pragma once

#include <QString>

// The station's one guard against guessing manager keys. Every place that compares a manager key
// (the manager dialogs of every screen, "Depósito/Retiro") asks it before comparing and reports
// each comparison: one count of wrong keys for all of them. After five wrong keys in a row each
// try waits a growing delay (TEsperaClaveGerente) on the monotonic clock. Each wrong key is
// logged with the user, the manager, the place and the time, never the key. The count and the
// wait still to run are kept in a private file of the program folder, so that a restart does
// not clear them. Main thread.

// The kept count of the program folder, read again as a start does (the window's creation).
void CargarPuertaClaveGerente();

// Empty when a key may be compared now; otherwise the text to show instead of comparing.
QString EsperaClaveGerente();

// A key that was compared: a valid one starts the count again; a wrong one counts, is logged
// with `Lugar` (the screen or dialog) and `Gerente` (the chosen manager user, may be empty) and
// is kept.
void RegistrarClaveGerente(bool Valida, const QString& Lugar, const QString& Gerente);

// The file of the kept count, in the program folder.
inline constexpr const char* ArchivoEsperaClaveGerente = "EsperaClaveGerente.dat";
