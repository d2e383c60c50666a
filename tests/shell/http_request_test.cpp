/*
 * Tests the request-head parser and the response writer directly, without sockets.
 * parse_request_head takes the text of a head and a body limit, here kMaxBody, and returns a
 * RequestHead whose refusal is 0 with a filled request, or an HTTP status code with an empty
 * request. serialize_response turns an HttpResponse and extra headers into response text, with two
 * flags that, when both are set, add Connection: close and leave out the body.
 */
#include "shell/http_request.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/loopback_server.h"

namespace norva::shell {
namespace {

// A small limit lets the 413 case use a short Content-Length: 1001 is refused and 1000 accepted.
constexpr std::size_t kMaxBody = 1000;

RequestHead parse(const std::string& head) {
  return parse_request_head(head, kMaxBody);
}

TEST(HttpRequestHead, ReadsRequestLineHeadersAndFraming) {
  // Header names are matched regardless of case, and values lose surrounding spaces and tabs, so "
  // 12 " reads as 12 and "\tsecret\t" as secret.
  const RequestHead parsed = parse(
      "POST /api/invoke/get_app_info?token=abc HTTP/1.1\r\n"
      "Host: 127.0.0.1:8470\r\n"
      "content-length:  12 \r\n"
      "X-Norva-Token:\tsecret\t\r\n"
      "\r\n");
  ASSERT_EQ(parsed.refusal, 0);
  const HttpRequest& request = parsed.request;
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/invoke/get_app_info?token=abc");
  // path drops the query string that target keeps.
  EXPECT_EQ(request.path, "/api/invoke/get_app_info");
  EXPECT_EQ(request.content_length, 12u);
  EXPECT_TRUE(request.keep_alive);
  EXPECT_EQ(request.header("x-norva-token"), "secret");
  EXPECT_EQ(request.header("HOST"), "127.0.0.1:8470");
  // An absent header gives a value that tests false.
  EXPECT_FALSE(request.header("Origin"));
}

TEST(HttpRequestHead, DecodesThePathAndDecidesKeepAlive) {
  // The path is percent-decoded (%2e%2e becomes .. and %20 a space) without refusing the dots.
  // HTTP/1.1 keeps the connection unless Connection lists close in any case and at any position;
  // HTTP/1.0 closes unless it asks for keep-alive, and needs no Host.
  const struct {
    const char* head;
    const char* path;
    bool keep_alive;
  } cases[] = {
      {"GET /%2e%2e/a%20b HTTP/1.1\r\nHost: h\r\n\r\n", "/../a b", true},
      {"GET / HTTP/1.1\r\nHost: h\r\nConnection: Close\r\n\r\n", "/", false},
      {"GET / HTTP/1.1\r\nHost: h\r\nConnection: upgrade, close\r\n\r\n", "/", false},
      {"GET / HTTP/1.0\r\n\r\n", "/", false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "/", true},
  };
  for (const auto& c : cases) {
    const RequestHead parsed = parse(c.head);
    ASSERT_EQ(parsed.refusal, 0) << c.head;
    EXPECT_EQ(parsed.request.path, c.path) << c.head;
    EXPECT_EQ(parsed.request.keep_alive, c.keep_alive) << c.head;
  }
}

TEST(HttpRequestHead, RefusesMalformedOrUnframedRequests) {
  // Host plus kMaxHeaderCount more headers puts the count one over the limit, giving 431.
  const std::string many_headers = [] {
    std::string head = "GET / HTTP/1.1\r\nHost: h\r\n";
    for (std::size_t i = 0; i < kMaxHeaderCount; ++i) head += "X-" + std::to_string(i) + ": 1\r\n";
    return head + "\r\n";
  }();
  // Framing conflicts differ: chunked alone is 411, while chunked with Content-Length is 400, as
  // are duplicate, signed, listed, empty or overflowing lengths.
  const struct {
    const char* what;
    std::string head;
    int status;
  } cases[] = {
      {"no blank line", "GET / HTTP/1.1\r\nHost: h\r\n", 400},
      {"empty request line", "\r\n\r\n", 400},
      {"two spaces", "GET  / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"no version", "GET /\r\nHost: h\r\n\r\n", 400},
      {"lower-case version", "GET / http/1.1\r\nHost: h\r\n\r\n", 400},
      {"version 2", "GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
      {"absolute target", "GET http://evil.example/ HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"asterisk target", "OPTIONS * HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"control byte in target", std::string("GET /a\x01 HTTP/1.1\r\nHost: h\r\n\r\n"), 400},
      {"bad escape", "GET /a%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"cut escape", "GET /a%2 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"long target", "GET /" + std::string(kMaxRequestTargetBytes, 'a') + " HTTP/1.1\r\n\r\n",
       414},
      {"bad method", "G(T / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"no Host in 1.1", "GET / HTTP/1.1\r\n\r\n", 400},
      {"two Hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"space before colon", "GET / HTTP/1.1\r\nHost : h\r\n\r\n", 400},
      {"no colon", "GET / HTTP/1.1\r\nHost h\r\n\r\n", 400},
      {"folded line", "GET / HTTP/1.1\r\nHost: h\r\nX-A: 1\r\n  2\r\n\r\n", 400},
      {"bare line feed", "GET / HTTP/1.1\r\nHost: h\nX-Evil: 1\r\n\r\n", 400},
      {"NUL in a value", std::string("GET / HTTP/1.1\r\nHost: h") + '\0' + "x\r\n\r\n", 400},
      {"chunked body", "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
      {"length and chunked",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
       400},
      {"two lengths",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", 400},
      {"signed length", "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: +3\r\n\r\n", 400},
      {"length list", "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3, 3\r\n\r\n", 400},
      {"empty length", "POST / HTTP/1.1\r\nHost: h\r\nContent-Length:\r\n\r\n", 400},
      {"huge length",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
      {"length over the limit",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(kMaxBody + 1) + "\r\n\r\n",
       413},
      {"too many headers", many_headers, 431},
      {"head too large",
       "GET / HTTP/1.1\r\nHost: h\r\nX-Big: " + std::string(kMaxRequestHeadBytes, 'a') + "\r\n\r\n",
       431},
  };
  for (const auto& c : cases) {
    const RequestHead parsed = parse(c.head);
    EXPECT_EQ(parsed.refusal, c.status) << c.what;
    // A refused head leaves the request empty, so its method stays blank.
    EXPECT_TRUE(parsed.request.method.empty()) << c.what;
  }
  // The limit itself is allowed.
  EXPECT_EQ(parse("POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1000\r\n\r\n").refusal, 0);
}

TEST(HttpResponseText, CarriesHeadersLengthAndCloseAndOmitsTheBodyForHead) {
  // The status line takes its reason phrase from the code, 404 giving Not Found, and
  // Content-Length equals body.size().
  const HttpResponse response{404, "application/json; charset=utf-8", "\"Bulunamadı.\""};
  const HeaderList headers = {{"X-Content-Type-Options", "nosniff"}};
  // Order in the head: the given headers first, then Content-Type, then Content-Length, then the
  // optional Connection line and the blank line.
  const std::string expected_head =
      "HTTP/1.1 404 Not Found\r\nX-Content-Type-Options: nosniff\r\n"
      "Content-Type: application/json; charset=utf-8\r\nContent-Length: " +
      std::to_string(response.body.size()) + "\r\n";
  EXPECT_EQ(serialize_response(response, headers, false, false),
            expected_head + "\r\n" + response.body);
  EXPECT_EQ(serialize_response(response, headers, true, true),
            expected_head + "Connection: close\r\n\r\n");
}

}  // namespace
}  // namespace norva::shell
