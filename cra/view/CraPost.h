// One HTTPS POST to a CRA service, as the filing and the downloads make it:
// the server's certificate and host name always checked (the system's
// roots and the extra root of the setting CraExtraRootCA), a deadline for
// the whole reply (not only between two bytes), the reply read as it comes
// and dropped once it passes a size no real reply reaches, a redirect that
// is not followed told as such, and a way to stop the wait.
#pragma once

#include "app/QtPlatform.h"
#include "cra/Filing.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace t1cra {

// The time allowed for a whole reply in seconds (default 60). The extra
// trusted roots every HTTPS request takes are t1app::trustedRoots().
inline constexpr const char* kTimeoutKey = "CraRequestTimeout";

// The time allowed for a whole reply, from the setting.
int craReplySeconds();

struct CraReply {
    bool ok = false;          // a reply arrived whole (whatever its HTTP status)
    std::string body;         // its body
    std::string error;        // why not, for the person
    bool cancelled = false;   // stopped by cancel()
};

// A POST under way. It belongs to the access manager's reply; `done` is
// called exactly once, on the main thread, unless the manager goes first.
class CraPost final : public QObject {
public:
    static CraPost* start(QNetworkAccessManager& nam, const std::string& url, const std::string& soapAction,
                          const std::string& body, size_t maxReply, std::function<void(CraReply)> done);
    // Stops the request; `done` is called with `cancelled`.
    void cancel();

private:
    CraPost(QNetworkReply* reply, int seconds, size_t maxReply, std::function<void(CraReply)> done);
    void take();
    void stop(std::string why);
    void finish();

    QNetworkReply* reply_;
    int seconds_;
    size_t maxReply_;
    std::function<void(CraReply)> done_;
    QByteArray body_;
    std::string stopped_;     // why the reply was stopped, when it was
    bool cancelled_ = false;
    bool finished_ = false;
};

// The SOAP exchange of filing and the downloads (cra/Filing.h's transport)
// through CraPost, its replies bounded by `maxReply`.
class QtSoapTransport final : public QObject, public t1::cra::SoapTransport {
public:
    explicit QtSoapTransport(size_t maxReply = t1::cra::kMaxFilingReply);
    void post(const std::string& url, const std::string& soapAction, const std::string& body,
              std::function<void(t1::cra::PostResult)> done) override;
    void cancel() override;

private:
    QNetworkAccessManager* nam_;
    size_t maxReply_;
    QPointer<CraPost> inFlight_;
};

} // namespace t1cra
