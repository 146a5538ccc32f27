// How the form view draws. The web view hands its pages to a Qt Quick scene
// graph; on a desktop with a graphics card that scene graph draws with the
// card, but where the only OpenGL is a software rasterizer (or there is none)
// every frame is rasterized by the processor and then read back, and Qt
// Quick's own software renderer draws the same page in about half the time.
// The choice is made once, before the first window, from what Qt reports of
// the system's OpenGL.
#pragma once

#include <QString>

namespace t1app {

// What the system's OpenGL is, as Qt reports it.
struct GraphicsReport {
    QString platform;         // QGuiApplication::platformName()
    bool context = false;     // an OpenGL context is there and can be made current
    QString renderer;         // its GL_RENDERER
    QString vendor;           // its GL_VENDOR
    QString quickBackend;     // QT_QUICK_BACKEND as the user set it ("" when unset)
    QString rhiBackend;       // QSG_RHI_BACKEND as the user set it ("" when unset)
};

enum class SceneGraph {
    Hardware,   // Qt Quick's default: the graphics card through its API
    Software,   // Qt Quick's software renderer (QPainter into an image)
};

// The scene graph for that system: software where no OpenGL context can be
// made current or where its renderer is a software rasterizer (llvmpipe,
// softpipe, swrast, SwiftShader, Microsoft's GDI Generic and Basic Render
// Driver, Apple's software renderer); the card's otherwise. A backend the
// user named (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as it is: the
// answer is Hardware, meaning "Qt's own choice".
SceneGraph chooseSceneGraph(const GraphicsReport& report);

// Whether a GL_RENDERER string names a software rasterizer.
bool isSoftwareRasterizer(const QString& renderer, const QString& vendor = {});

// Asks Qt about the system's OpenGL (needs the application object; uses the
// shared context Qt made at start when Qt::AA_ShareOpenGLContexts is set).
GraphicsReport probeGraphics();

// Probes, chooses and applies the choice to every Qt Quick window made from
// now on (call it before the first window). Answers the choice.
SceneGraph useSceneGraph();

// "hardware" or "software", for the log.
const char* sceneGraphName(SceneGraph g);

} // namespace t1app
