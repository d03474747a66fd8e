#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "support/EngineFixture.h"

namespace {

struct Counter : eng::Component {
    int count = 0;
};

using Report = EngineFixture;

std::optional<std::string> Says(const char* json) { return std::string(json); }

TEST_F(Report, SectionsComeByTheirOrderAndAnEmptyOneIsLeftOut) {
    eng::StateReport report;
    report.Register(30, "c", [] { return Says("3"); });
    report.Register(10, "a", [] { return Says("\"one\""); });
    report.Register(20, "b", [] { return std::optional<std::string>(); });
    EXPECT_EQ(report.Write(), R"({"a":"one","c":3})");
    EXPECT_EQ(eng::StateReport().Write(), "{}");
}

// The game registers its sections at every start, and a key is written once.
TEST_F(Report, RegisteringAgainReplaces) {
    eng::StateReport report;
    const auto fill = [&] {
        report.Register(10, "a", [] { return Says("1"); });
        report.Register(20, "b", [] { return Says("2"); });
    };
    fill();
    fill();
    EXPECT_EQ(report.Write(), R"({"a":1,"b":2})");
    report.Register(30, "a", [] { return Says("3"); });
    EXPECT_EQ(report.Write(), R"({"b":2,"a":3})") << "a key registered again moves to its new order";
    report.Register(20, "c", [] { return Says("4"); });
    EXPECT_EQ(report.Write(), R"({"c":4,"a":3})") << "an order registered again takes the new section";
}

TEST_F(Report, AComponentsSectionIsThereWhileTheComponentIs) {
    eng::StateReport report;
    report.RegisterFor<Counter>(10, "count", [](const Counter& c) { return eng::Json::NumberValue(c.count); });
    EXPECT_EQ(report.Write(), "{}");
    eng::Object* o = NewObject();
    o->AddComponent<Counter>()->count = 7;
    EXPECT_EQ(report.Write(), R"({"count":7})");
    eng::Destroy(o);
    EXPECT_EQ(report.Write(), "{}") << "an object on its way out is gone from the report";
}

}  // namespace
