#pragma once

namespace tarvo::ui {

// Makes Qt's own parts of the controls follow the program's zoom from its
// first change on: the boxes of check boxes and radio buttons, the scroll
// bars of the lists, the icons on buttons. Until the zoom first changes the
// program keeps Qt's style untouched; at 100 % the sizes are Qt's own.
// Needs a QApplication; calling it again does nothing.
void followZoomInControls();

} // namespace tarvo::ui
