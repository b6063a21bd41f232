#pragma once

class QKeyEvent;
class QWidget;

// Keys that come before the window is ready for them are not lost: they are held and replayed in
// order, each to the control that has the focus when its turn comes. Main thread only.

// For a control that acts when a key is released, called with its press as the control gets it:
// the keys typed until that release has been handled are held (a fast typist or a scanner presses
// the next key before releasing this one), then replayed. The release itself passes. The hold also
// ends when the window loses the focus, so that a release that never comes holds nothing.
void RetenerHastaSoltar(const QKeyEvent& Presionada);

// While one lives, `Pregunta` (an open question) takes every key typed, wherever the window system
// sends it: first the keys held before it was asked, then those typed since, in order. Clicks and
// closes aimed at the other windows go nowhere, as under a modal box.
class TTeclasDePregunta {
public:
    explicit TTeclasDePregunta(QWidget* Pregunta);
    ~TTeclasDePregunta();
    TTeclasDePregunta(const TTeclasDePregunta&) = delete;
    TTeclasDePregunta& operator=(const TTeclasDePregunta&) = delete;
};
