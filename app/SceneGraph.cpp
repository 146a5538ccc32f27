#include "app/SceneGraph.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

namespace t1app {

bool isSoftwareRasterizer(const QString& renderer, const QString& vendor) {
    // The names the software rasterizers give themselves in GL_RENDERER
    // (Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, Windows'
    // GDI Generic and Basic Render Driver, macOS's software renderer).
    static const char* const kSoftware[] = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer",
                                            "gdi generic", "basic render driver", "apple software renderer"};
    const QString r = renderer.toLower();
    for (const char* name : kSoftware)
        if (r.contains(QLatin1String(name))) return true;
    // Windows names its fallback by vendor only.
    return vendor.compare(QLatin1String("Microsoft Corporation"), Qt::CaseInsensitive) == 0 &&
           r.contains(QLatin1String("gdi"));
}

SceneGraph chooseSceneGraph(const GraphicsReport& report) {
    // What the user asked for is Qt's to apply.
    if (!report.quickBackend.isEmpty() || !report.rhiBackend.isEmpty()) return SceneGraph::Hardware;
    if (!report.context) return SceneGraph::Software;
    return isSoftwareRasterizer(report.renderer, report.vendor) ? SceneGraph::Software : SceneGraph::Hardware;
}

GraphicsReport probeGraphics() {
    GraphicsReport r;
    r.platform = QGuiApplication::platformName();
    r.quickBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    r.rhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND");
    // The context Qt shares among its windows is made with the application
    // when it can be; without it, a context of our own is tried.
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    std::unique_ptr<QOpenGLContext> own;
    if (!context) {
        own = std::make_unique<QOpenGLContext>();
        if (!own->create()) return r;
        context = own.get();
    }
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid()) return r;
    QOpenGLContext* before = QOpenGLContext::currentContext();
    QSurface* beforeSurface = before ? before->surface() : nullptr;
    if (!context->makeCurrent(&surface)) return r;
    QOpenGLFunctions* f = context->functions();
    auto text = [f](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(f->glGetString(name));
        return s ? QString::fromLatin1(s) : QString();
    };
    r.renderer = text(GL_RENDERER);
    r.vendor = text(GL_VENDOR);
    // A context that answers nothing is no use to the scene graph either.
    r.context = !r.renderer.isEmpty();
    context->doneCurrent();
    if (before && beforeSurface) before->makeCurrent(beforeSurface);
    return r;
}

SceneGraph useSceneGraph() {
    const SceneGraph g = chooseSceneGraph(probeGraphics());
    if (g == SceneGraph::Software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return g;
}

const char* sceneGraphName(SceneGraph g) { return g == SceneGraph::Software ? "software" : "hardware"; }

} // namespace t1app
