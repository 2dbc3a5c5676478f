// What the integration log keeps of a secret member: its name and place, never its value.
#include "services/SegredosLog.h"

#include <gtest/gtest.h>

using namespace korva::services;

TEST(SegredosLog, NamesThatSayTheyHoldASecret) {
    for (const char* n : {"X-Token", "access_token", "client_secret", "PASSWORD", "senha", "apiKey",
                          "private_key", "Segredo"})
        EXPECT_TRUE(NomeDeSegredo(n)) << n;
    for (const char* n : {"id", "status", "chave_pix_tipo", "parecer", "email", ""})
        EXPECT_FALSE(NomeDeSegredo(n)) << n;
}

TEST(SegredosLog, MasksValuesAtAnyDepthAndKeepsEverythingElse) {
    struct {
        const char *entrada, *saida;
    } casos[] = {
        {R"({"X-Token":"tok-1"})", R"({"X-Token":"********"})"},
        {R"({"b":1,"a":{"senha":"x","n":[{"apiKey":7},{"k":"v"}]}})",
         R"({"b":1,"a":{"senha":"********","n":[{"apiKey":"********"},{"k":"v"}]}})"},
        {R"([{"token":null}])", R"([{"token":null}])"},  // nothing to hide
        {R"({"z": 1, "a": 2})", R"({"z": 1, "a": 2})"},  // untouched text as it came
        {"FALSE", "FALSE"},
        {"", ""},
        {R"({"token": "sem fim")", R"({"token": "sem fim")"},  // not JSON
    };
    for (const auto& c : casos)
        EXPECT_EQ(MascaraSegredos(QString::fromUtf8(c.entrada)).toStdString(), c.saida)
            << c.entrada;
}

TEST(SegredosLog, ADeeplyNestedAnswerComesBackWithoutBeingWalked) {
    const std::string fundo = std::string(60000, '[') + std::string(60000, ']');
    EXPECT_EQ(MascaraSegredos(QString::fromStdString(fundo)).size(), qsizetype(fundo.size()));
}
