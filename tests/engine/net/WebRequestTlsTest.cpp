/*
 * Checks that an HTTPS request ends in ConnectionError, with an error text specific to the cause,
 * when the server's certificate is self-signed or when the server speaks plain HTTP. Two loopback
 * servers offer the same route, and both requests are sent before either is waited on. Pump then
 * drives the shared WebRequestManager until each one is done.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;

// A TLS server on loopback whose certificate no authority signed.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equals subject and the certificate is signed with its own key, so no chain leads from
  // it to an outside authority.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(cert, key);
  // These calls drop only this function's references; the server's SSL context took its own during
  // construction.
  X509_free(cert);
  EVP_PKEY_free(key);
  return server;
}

// Returns false once five seconds pass, so a request that never finishes fails the assertion
// instead of hanging the test.
bool Pump(const WebRequest& req) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!req.IsDone() && std::chrono::steady_clock::now() < end)
    engine::WebRequestManager::Instance().WaitAndPoll(10);
  return req.IsDone();
}

TEST(WebRequestTls, AnUntrustedCertificateOrAPlainServerFailsTheRequest) {
  nettest::LoopbackServer tls(SelfSignedServer());
  tls.Routes().Get("/secret", [](const httplib::Request&, httplib::Response& res) { res.set_content("s", "text/plain"); });
  tls.Start();
  nettest::LoopbackServer plain;
  plain.Routes().Get("/secret", [](const httplib::Request&, httplib::Response& res) { res.set_content("s", "text/plain"); });
  plain.Start();

  auto untrusted = WebRequest::Get(tls.Url("/secret"));
  auto notTls = WebRequest::Get("https://127.0.0.1:" + std::to_string(plain.Port()) + "/secret");
  untrusted->SendWebRequest();
  notTls->SendWebRequest();
  ASSERT_TRUE(Pump(*untrusted));
  ASSERT_TRUE(Pump(*notTls));

  EXPECT_EQ(untrusted->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(untrusted->Error(), "SSL CA certificate error");
  // The route would answer "s", so an empty text shows that no body reached the caller.
  EXPECT_EQ(untrusted->DownloadText(), "");
  EXPECT_EQ(notTls->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(notTls->Error(), "Unable to complete SSL connection");
}

}  // namespace
