#pragma once

class QComboBox;

// The pop-up list of `Combo` opens with its current item highlighted, so that Down picks the
// next one; with no current item the first is highlighted, as Enter would take it.
void ResaltarActualAlAbrir(QComboBox* Combo);
