#pragma once

class QLineEdit;

// A right click on the box selects its whole text, ready to be typed over,
// and opens no menu: a menu on top of the selection would take the next
// typed letter as its accelerator. The copybooks' text boxes work this way.
void SelectAllOnRightClick(QLineEdit *box);
