#pragma once

// Money rounding. The value is first taken as the 15 significant digits a double holds
// faithfully (the digits a user sees), and that decimal text is rounded, so binary noise does
// not decide a tie: 2.675 to 2 places is 2.68 half away from zero, as a shop expects.

enum class ModoRedondeo {
    MitadAlejandoseDeCero, // 2.5 -> 3, -2.5 -> -3
    MitadAPar, // banker's: 2.5 -> 2, 3.5 -> 4
};

// `valor` rounded to `decimales` places after the point (negative: to tens, hundreds...).
double Redondear(double valor, int decimales, ModoRedondeo modo);
