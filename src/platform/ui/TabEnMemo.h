#pragma once

class QPlainTextEdit;

// A multi-line box that Tab leaves as any other box does: Tab and Ctrl+Tab go to the next
// control, Shift+Tab and Ctrl+Shift+Tab to the previous one, and Ctrl+Enter to the next; Enter
// still starts a new line. The box never takes a tab character from the keyboard.
void SalirConTab(QPlainTextEdit* memo);
