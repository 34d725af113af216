#pragma once

class MessageBoxes;
class QWidget;

// At start: each copy that a save in place cut short left behind is offered
// back, naming the file and when the save began. Yes puts the copy back in
// place of the file; No deletes the copy. A copy that cannot be put back stays.
void offerLeftoverCopies(QWidget *window, MessageBoxes &messages);
