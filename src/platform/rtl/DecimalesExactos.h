#pragma once

// The fewest decimal places, from `Minimo` up to `Maximo`, that write `Valor` back as itself:
// 5 gives `Minimo`, 0.875 gives 3. A value with more places than `Maximo` gives `Maximo`.
int DecimalesExactos(double Valor, int Minimo, int Maximo = 6);
