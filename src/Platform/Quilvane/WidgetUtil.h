#pragma once

#include <QRect>
#include <QRegion>
#include <QString>

#include <string>

class QLabel;
class QObject;
class QWidget;

namespace Quilvane {

// The top-level window of a widget, or of the nearest widget among an object's parents; null if none.
QWidget* GetParentWindow(const QObject* object);

// The rectangle moved, not resized unless it is larger, so that it lies within the available area of the
// screen that holds most of it (or the widget's screen when it lies on none).
QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);

// Has the widget's style take it anew, after a change of its object name has changed the style sheet's
// rules that select it.
void Repolish(QWidget* widget);

// Shows `text` in the label, cut to end in an ellipsis where it is wider than `width` pixels in the label's
// own font (its style sheet's included), and then with the whole text as the label's tool tip, which shows
// it as plain text as the label does (markup in it is not rendered). A width of
// 0 or less, before the label has been laid out, shows the whole text.
void SetElidedText(QLabel* label, const QString& text, int width);

// The region of a rectangle with corners rounded to the given radius, for a window's mask.
QRegion RoundedRect(const QRect& rect, int radius);

// Between QString and the client's local code page (936). A codec name other than null picks another.
QString ConvertToUnicode(const std::string& local, const char* codec = nullptr);
std::string ConvertFromUnicode(const QString& text, const char* codec = nullptr);

// Waits for the given time while the calling thread's events are processed. The wait goes through the
// platform's sleep seam, so tests can scale it.
void qWait(int milliseconds);

} // namespace Quilvane
