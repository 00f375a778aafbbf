#pragma once

// The control tables measure in twips, 1440 to the inch. Widgets measure in device-independent pixels, so
// the conversion goes through the widget's logical dpi: 96 dpi makes 15 twips a pixel.

#include <QRect>
#include <QtGlobal>

#include "forms/form_model.h"

namespace chargen::ui {

inline int twipsToPixels(int twips, int dpi) {
    return qRound(twips * static_cast<double>(dpi) / 1440.0);
}

inline int pixelsToTwips(int pixels, int dpi) {
    return qRound(pixels * 1440.0 / dpi);
}

inline QRect rectFromTwips(const Twips& place, int dpiX, int dpiY) {
    return {twipsToPixels(place.left, dpiX), twipsToPixels(place.top, dpiY), twipsToPixels(place.width, dpiX),
            twipsToPixels(place.height, dpiY)};
}

inline Twips twipsFromRect(const QRect& rect, int dpiX, int dpiY) {
    return {pixelsToTwips(rect.x(), dpiX), pixelsToTwips(rect.y(), dpiY), pixelsToTwips(rect.width(), dpiX),
            pixelsToTwips(rect.height(), dpiY)};
}

}  // namespace chargen::ui
