#include "cra/view/CraPost.h"

#include "app/QtPlatform.h"
#include "platform/Platform.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdlib>

namespace t1cra {

namespace {

// What the access manager holds of a reply before it is read: the reply is
// taken as it comes, so this stays small whatever the server sends.
constexpr qint64 kReadBuffer = 256 * 1024;

std::string megabytes(size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

} // namespace

int craReplySeconds() {
    const std::string v = platform::defaults().get(kTimeoutKey).value_or("");
    const int s = std::atoi(v.c_str());
    return s > 0 ? s : 60;
}

CraPost* CraPost::start(QNetworkAccessManager& nam, const std::string& url, const std::string& soapAction,
                        const std::string& body, size_t maxReply, std::function<void(CraReply)> done) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().toLower() != QLatin1String("https")) {
        done({false, {}, "The address of the CRA's service is not an https address.", false});
        return nullptr;
    }
    // A redirect is followed only to another https address; the one that is
    // not followed comes back as the reply and is told below.
    nam.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest req(u);
    req.setSslConfiguration(t1app::trustedRoots());
    const QByteArray bytes = QByteArray::fromStdString(body);
    req.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    req.setRawHeader("SOAPAction", QByteArray::fromStdString(soapAction));
    req.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    QNetworkReply* reply = nam.post(req, bytes);
    reply->setReadBufferSize(kReadBuffer);
    return new CraPost(reply, craReplySeconds(), maxReply, std::move(done));
}

CraPost::CraPost(QNetworkReply* reply, int seconds, size_t maxReply, std::function<void(CraReply)> done)
    : QObject(reply), reply_(reply), seconds_(seconds), maxReply_(maxReply), done_(std::move(done)) {
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > static_cast<qint64>(maxReply_))
            stop("The CRA's reply is larger than " + megabytes(maxReply_) +
                 ", more than any reply of its service; it was not read. Please try again later.");
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this] { take(); });
    connect(reply_, &QNetworkReply::finished, this, [this] { finish(); });
    // The whole reply within the time: a server that sends a byte now and
    // then does not keep the wait going.
    QTimer::singleShot(std::chrono::seconds(seconds_), this, [this] {
        stop("The CRA's service did not answer within " + std::to_string(seconds_) +
             " seconds. Please try again later.");
    });
}

void CraPost::take() {
    if (!stopped_.empty() || cancelled_) return;
    body_ += reply_->read(static_cast<qint64>(maxReply_) + 1 - body_.size());
    if (static_cast<size_t>(body_.size()) > maxReply_)
        stop("The CRA's reply is larger than " + megabytes(maxReply_) +
             ", more than any reply of its service; it was not read. Please try again later.");
}

void CraPost::stop(std::string why) {
    if (finished_ || !stopped_.empty() || cancelled_) return;
    stopped_ = std::move(why);
    body_ = QByteArray();
    reply_->abort();   // finished comes at once
}

void CraPost::cancel() {
    if (finished_ || !stopped_.empty() || cancelled_) return;
    cancelled_ = true;
    body_ = QByteArray();
    reply_->abort();
}

void CraPost::finish() {
    if (finished_) return;
    take();
    finished_ = true;
    CraReply r;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.isValid() ? status.toInt() : 0;
    const QString reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (cancelled_) {
        r.cancelled = true;
        r.error = "The request was cancelled.";
    } else if (!stopped_.empty()) {
        r.error = stopped_;
    } else if (code >= 300 && code < 400) {
        // A redirect not followed: to an address that is not https, one too
        // many, or none at all.
        const QUrl to = reply_->header(QNetworkRequest::LocationHeader).toUrl();
        const std::string where = to.isValid() && !to.isEmpty()
                                      ? " to " + reply_->url().resolved(to).toString(QUrl::RemoveUserInfo).toStdString()
                                      : std::string(" without saying where");
        std::string why = "it was not followed.";
        if (reply_->error() == QNetworkReply::InsecureRedirectError)
            why = "it was not followed, since the new address is not https.";
        else if (reply_->error() == QNetworkReply::TooManyRedirectsError)
            why = "it was not followed, since the request had been sent on too many times.";
        r.error = "The CRA's service sent the request elsewhere (HTTP " + std::to_string(code) + ")" + where +
                  "; " + why + " Nothing was read from it.";
    } else if (code == 0 ||
               (reply_->error() != QNetworkReply::NoError && reply_->error() < QNetworkReply::ContentAccessDenied)) {
        // No reply, or one cut short: the connection's own failure (an
        // error status is not one: a fault comes with 500).
        r.error = reply_->errorString().toStdString();
    } else if (body_.isEmpty()) {
        r.error = "The CRA's service answered HTTP " + std::to_string(code) +
                  (reason.isEmpty() ? std::string() : " " + reason.toStdString()) + " with an empty reply.";
    } else {
        r.ok = true;
        r.body = body_.toStdString();
    }
    body_ = QByteArray();
    reply_->deleteLater();
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(r));
}

// ---------------------------------------------------------------- transport

QtSoapTransport::QtSoapTransport(size_t maxReply) : nam_(new QNetworkAccessManager(this)), maxReply_(maxReply) {}

void QtSoapTransport::post(const std::string& url, const std::string& soapAction, const std::string& body,
                           std::function<void(t1::cra::PostResult)> done) {
    inFlight_ = CraPost::start(*nam_, url, soapAction, body, maxReply_, [done](CraReply r) {
        done({r.ok, std::move(r.body), std::move(r.error), r.cancelled});
    });
}

void QtSoapTransport::cancel() {
    if (inFlight_) inFlight_->cancel();
}

} // namespace t1cra
