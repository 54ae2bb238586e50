#pragma once

#include <QPixmap>

namespace printing {

// The printer set-up dialog's small sketches, drawn by the program.
// The sheets for a duplex choice (0 single-sided, 1 double-sided flipped on the short edge like
// a tablet, 2 double-sided bound on the long edge like a book), upright or on their side; the
// single sheet also shows the orientation.
QPixmap duplexPicture(int option, bool landscape);
// A sample letter at a print quality (0 draft, 1 normal, 2 best), in colour or in grey.
QPixmap qualityPicture(int level, bool colour);

} // namespace printing
