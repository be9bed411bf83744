#include <gtest/gtest.h>

#include "engine/net/HttpRequest.h"

namespace {

TEST(UrlForLogTest, KeysInTheQueryAndCredentialsNeverReachTheLog) {
    struct Case {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://ads.example.com/api/ad-get?key=SECRET&x=1", "https://ads.example.com/api/ad-get"},
        {"https://example.com/a#frag?x", "https://example.com/a"},
        {"https://user:pass@example.com/p?q", "https://example.com/p"},
        {"http://127.0.0.1:8080/file.png", "http://127.0.0.1:8080/file.png"},
        {"https://example.com/a@b/c", "https://example.com/a@b/c"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(engine::HttpRequest::urlForLog(c.url), c.shown) << c.url;
}

}  // namespace
