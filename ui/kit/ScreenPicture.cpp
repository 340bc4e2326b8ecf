#include "ui/kit/ScreenPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifdef FESTERIA_X11_PICTURES
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace ui {

#ifdef FESTERIA_X11_PICTURES

namespace {

// The depth of the X window, 0 where it cannot be read.
int depthOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const int depth = geometry != nullptr ? geometry->depth : 0;
    std::free(geometry);
    return depth;
}

// Writes `image` (32 bits a pixel, as the X server's ZPixmap of depth 24 and 32 holds pixels on
// this machine) into `pixmap`, in bands of rows that each fit one request.
void putImage(xcb_connection_t* connection, xcb_pixmap_t pixmap, int depth, const QImage& image) {
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, pixmap, 0, nullptr);
    const auto requestBytes = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    const auto rowBytes = std::size_t(image.bytesPerLine());
    const int bandRows = std::max(1, int((requestBytes - 64) / rowBytes));
    for (int top = 0; top < image.height(); top += bandRows) {
        const int rows = std::min(bandRows, image.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context,
                      std::uint16_t(image.width()), std::uint16_t(rows), 0, std::int16_t(top), 0,
                      std::uint8_t(depth), std::uint32_t(rowBytes * std::size_t(rows)),
                      image.constScanLine(top));
    }
    xcb_free_gc(connection, context);
}

// The connection to the X display the windows show on; none on other platforms (the offscreen
// platform too has an X11 interface, without a connection).
xcb_connection_t* displayConnection() {
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The picture of `window` as the background of its X window; none with `picture` false.
void setBackground(QWidget& window, bool picture) {
    xcb_connection_t* connection = displayConnection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return;
    const auto id = xcb_window_t(window.winId());
    if (!picture) {
        const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &none);
        xcb_flush(connection);
        return;
    }
    const int depth = depthOf(connection, id);
    if (depth != 24 && depth != 32)
        return;
    const QImage image = window.grab().toImage().convertToFormat(
        depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF)
        return;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, std::uint8_t(depth), pixmap, id, std::uint16_t(image.width()),
                      std::uint16_t(image.height()));
    putImage(connection, pixmap, depth, image);
    // The server paints a window's background at every exposure, and keeps the pixmap while the
    // window uses it.
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(connection, pixmap);
    xcb_flush(connection);
}

constexpr auto kKeeperName = "ScreenPictureKeeper";
constexpr qint64 kRefreshEveryMs = 100;

// Gives the picture up when the window hides, so that a later show starts as any window does.
class PictureKeeper : public QObject {
public:
    explicit PictureKeeper(QWidget& window)
        : QObject(&window)
        , window_(window) {
        setObjectName(QString::fromLatin1(kKeeperName));
        window.installEventFilter(this);
    }

    void keep() {
        setBackground(window_, true);
        kept_.start();
    }
    void refreshIfDue() {
        if (!kept_.isValid() || kept_.elapsed() >= kRefreshEveryMs)
            keep();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Hide) {
            setBackground(window_, false);
            kept_.invalidate();
        }
        return false;
    }

private:
    QWidget& window_;
    QElapsedTimer kept_;
};

PictureKeeper* keeperOf(const QWidget& window) {
    return window.findChild<PictureKeeper*>(QString::fromLatin1(kKeeperName),
                                            Qt::FindDirectChildrenOnly);
}

} // namespace

void keepPictureOnScreen(QWidget& window) {
    if (!window.isVisible() ||
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr)
        return;
    PictureKeeper* keeper = keeperOf(window);
    (keeper != nullptr ? keeper : new PictureKeeper(window))->keep();
}

bool isMappedOnScreen(const QWidget& window) {
    xcb_connection_t* connection = displayConnection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return true;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window.winId())), nullptr);
    const bool viewable = attributes == nullptr || attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

void refreshKeptPictures() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (PictureKeeper* keeper = keeperOf(*window))
                keeper->refreshIfDue();
}

#else

void keepPictureOnScreen(QWidget&) {}
bool isMappedOnScreen(const QWidget&) {
    return true;
}
void refreshKeptPictures() {}

#endif

} // namespace ui
