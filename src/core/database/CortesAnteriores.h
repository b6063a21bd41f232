#pragma once

class TConexion;

// Files kept before each cash cut recorded the money it took (IdCorteCaja on idsMovtosVentas and
// IdsSkims): their cuts chose it by clock times. The upgrade that adds the column to such a file
// gives, in the same transaction, every stored cut the movements it counted then, so that it
// reprints and goes up as it printed: a sale's payments go to the first cut of its register,
// from the sale's own cut on, made at or after the movement (its charge with it, a later payment
// on a credit sale to the cut whose span held it), a cancellation's refund likewise, and a skim
// to the cut that closed its shift. What no cut took stays for the next one. Being done with the
// column, it runs once per file, and a crash leaves the file as it was. Database errors reach the
// caller.
void AnadirLibroCortes(TConexion& Conexion, bool SkimsSinLibro);
