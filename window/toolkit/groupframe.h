// Group boxes with their caption on the frame line, near the left corner, as the form was laid
// out for; Qt's own styles put the caption above the frame.
#pragma once

#include <QGroupBox>

namespace homophon::toolkit {

void useCaptionOnFrame(QGroupBox* box);

}  // namespace homophon::toolkit
