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

// While one lives and `Pregunta` (a question or a notice) is shown, keys belong to what the
// cashier was doing when they were typed. `Pregunta` takes only a key typed for it: a press that
// comes once it has been on screen long enough to be read, and stands alone (no other key
// within a scanner's pause before or after it). The keys held before it was asked, and those
// typed while it shows in a run (a scanner's code and Enter), wait and go on, in order, once no
// question is left and no busy work runs (a payment still closing), to the entry they were typed
// into: the text entry that has the focus then, or the one that had it before the question.
// While neither can take them they wait for an entry to take the focus; when none does within
// `EsperaEntradaMs`, they are dropped and a message says what was dropped.
// A question in a window of its own also keeps clicks and closes away from the other windows, as
// a modal box would.
class TTeclasDePregunta {
public:
    explicit TTeclasDePregunta(QWidget* Pregunta);
    ~TTeclasDePregunta();
    TTeclasDePregunta(const TTeclasDePregunta&) = delete;
    TTeclasDePregunta& operator=(const TTeclasDePregunta&) = delete;

private:
    QWidget* pregunta_;
};

// A panel of a window that asks or tells something the cashier must act on: while it is shown it
// is a question, as above.
void TratarComoPregunta(QWidget* Panel);

// How long a question must have been on screen before a key can answer it, and the pause that
// sets a key typed by hand apart from a run of keys, in milliseconds.
inline constexpr int LecturaPreguntaMs = 250;
inline constexpr int PausaEntreTeclasMs = 100;
inline constexpr int EsperaEntradaMs = 2000;
