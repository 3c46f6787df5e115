// The guide address field of the playlist and account forms and the
// "Auto-detect TV Guide URL" box that switches it off. GUI thread.
#pragma once

class QCheckBox;
class QLineEdit;

namespace manager {

// The field is enabled exactly while the box is unticked. A click on the
// switched-off field hands the keyboard focus to the box: otherwise the
// focus stays in the field the user left (the name) and what they type for
// the address lands there, a rename nobody asked for.
void tie_guide_url_to_auto(QLineEdit* url, QCheckBox* automatic);

}  // namespace manager
