#pragma once

class QTableWidgetItem;

// A read-only check cell of a grid: a check mark for a true value, an empty box otherwise, and
// no "True"/"False" text; the user cannot toggle it.
QTableWidgetItem* CeldaMarca(bool Marcada);
