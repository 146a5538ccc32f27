#include "cra/view/CraPost.h"

#include "cra/Settings.h"
#include "model/Messages.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace t1cra {

using t1::cra::PostResult;
using t1app::RequestEnd;

namespace {

std::string megabytes(size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

// What a message quotes of a text the server sent (an address, a reason).
std::string quoted(const QString& text) { return t1::shownText(text.toStdString(), t1::kShownReplyText); }

// What became of a reply, for the person.
PostResult outcome(RequestEnd end, QNetworkReply& reply, QByteArray body, size_t maxReply, int seconds) {
    PostResult r;
    switch (end) {
    case RequestEnd::Cancelled:
        r.cancelled = true;
        r.error = "The request was cancelled.";
        return r;
    case RequestEnd::Late:
        r.error = "The CRA's service did not answer within " + std::to_string(seconds) +
                  " seconds. Please try again later.";
        return r;
    case RequestEnd::TooLarge:
        r.error = "The CRA's reply is larger than " + megabytes(maxReply) +
                  ", more than any reply of its service; it was not read. Please try again later.";
        return r;
    case RequestEnd::Answered: break;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.isValid() ? status.toInt() : 0;
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (code >= 300 && code < 400) {
        // A redirect not followed: to an address that is not https, one too
        // many, or none at all.
        const QUrl to = reply.header(QNetworkRequest::LocationHeader).toUrl();
        const std::string where = to.isValid() && !to.isEmpty()
                                      ? " to " + quoted(reply.url().resolved(to).toString(QUrl::RemoveUserInfo))
                                      : std::string(" without saying where");
        std::string why = "it was not followed.";
        if (reply.error() == QNetworkReply::InsecureRedirectError)
            why = "it was not followed, since the new address is not https.";
        else if (reply.error() == QNetworkReply::TooManyRedirectsError)
            why = "it was not followed, since the request had been sent on too many times.";
        r.error = "The CRA's service sent the request elsewhere (HTTP " + std::to_string(code) + ")" + where +
                  "; " + why + " Nothing was read from it.";
    } else if (code == 0 ||
               (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied)) {
        // No reply, or one cut short: the connection's own failure (an
        // error status is not one: a fault comes with 500).
        r.error = quoted(reply.errorString());
    } else if (body.isEmpty()) {
        r.error = "The CRA's service answered HTTP " + std::to_string(code) +
                  (reason.isEmpty() ? std::string() : " " + quoted(reason)) + " with an empty reply.";
    } else {
        r.ok = true;
        r.body = body.toStdString();
    }
    return r;
}

} // namespace

QtSoapTransport::QtSoapTransport(size_t maxReply) : nam_(new QNetworkAccessManager(this)), maxReply_(maxReply) {
    // A redirect is followed only to another https address; the one that is
    // not followed comes back as the reply and is told.
    nam_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void QtSoapTransport::post(const std::string& url, const std::string& soapAction, const std::string& body,
                           std::function<void(PostResult)> done) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().toLower() != QLatin1String("https")) {
        // Later, as every answer comes.
        QTimer::singleShot(0, this, [done] {
            done({false, {}, "The address of the CRA's service is not an https address.", false});
        });
        return;
    }
    QNetworkRequest req(u);
    req.setSslConfiguration(t1app::trustedRoots());
    const QByteArray bytes = QByteArray::fromStdString(body);
    req.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    req.setRawHeader("SOAPAction", QByteArray::fromStdString(soapAction));
    req.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    const int seconds = t1::cra::requestSeconds();
    const size_t most = maxReply_;
    inFlight_ = t1app::WatchedReply::watch(
        nam_->post(req, bytes), std::chrono::seconds(seconds), static_cast<qint64>(most),
        [done, most, seconds](RequestEnd end, QNetworkReply& reply, QByteArray got) {
            done(outcome(end, reply, std::move(got), most, seconds));
        });
}

void QtSoapTransport::cancel() {
    if (inFlight_) inFlight_->cancel();
}

} // namespace t1cra
