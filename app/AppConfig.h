// The working configuration folder: a copy of the application's config/
// folder in the user's cache folder, refreshed when the application's folder
// carries another time stamp than the one recorded at the last copy, or when
// a file of the copy is not the one the build installed (its digest differs
// from the build's manifest).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace t1app {

// The application identifier; its last component names the cache folder.
inline constexpr const char* kAppIdentifier = "ca.vantorelle.VantorelleTax24";

// The folder named after the identifier: of its last component, the first 10
// and the last 2 characters ("VantorelleTax24" gives "Vantorelle24"). A
// component of fewer than 12 characters is used whole.
QString identifierFolder(const QString& identifier);

// The modification time of a folder, as the stamp file records it
// ("yyyy-MM-dd HH:mm", local time).
QString folderStamp(const QString& folder);

// The build's list of the configuration files and their SHA-256 digests, in
// the application's config folder: lines "<hex digest>  <relative path>".
inline constexpr const char* kManifestFile = "manifest.sha256";

// relative path -> lower-case hex SHA-256 digest.
using Manifest = QMap<QString, QByteArray>;
// The folder's manifest file; without one, the digests of the folder's files.
Manifest readManifest(const QString& folder);
// The digest of a file ("" when it cannot be read).
QByteArray fileDigest(const QString& path);
// The first file of `copy` that the manifest lists with another digest, or
// that is missing; "" when the copy holds every listed file unchanged. A
// listed file the application's folder does not hold is passed over (the
// build lists what it wrote, an installation may leave some out).
QString firstAltered(const QString& copy, const Manifest& manifest, const QString& resourceConfig);

struct ConfigFolder {
    QString path;          // ends in "/config/"
    bool copied = false;   // the copy was made (or refreshed) this time
    QStringList alerts;    // what the user must be told
    QStringList logLines;  // what goes to the system log
};

// Prepares cacheRoot/<identifier folder>/<version folder>/config/ from
// resourceConfig (the application's own config folder) and answers its path.
// The stamp "timeStamp.cfg" in the version folder records the resource
// folder's time; a copy whose files differ from the manifest is made afresh
// (and logged); a failed copy is reported and not stamped, so the next
// start tries again. A refresh copies into a fresh folder first and replaces
// the old copy only once the new one is complete.
ConfigFolder prepareConfigFolder(const QString& cacheRoot, const QString& identifier, const QString& versionFolder,
                                 const QString& resourceConfig);

// The same for this application: the user's cache folder, the identifier,
// the model's version folder and <appDir>/config.
ConfigFolder getConfigDirectory(const QString& appDir);

// The folder that holds the application's config/: beside the executable in
// a build tree, or <prefix>/share/t1 when installed.
QString resourceFolder(const QString& executableDir);

// Copies a folder tree; false (with the reason) on the first failure.
bool copyTree(const QString& from, const QString& to, QString* error);

} // namespace t1app
