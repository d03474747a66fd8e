#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TextInputField.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "tests/support/EngineFixture.h"

namespace eng {
namespace {

class TextInputFieldTest : public EngineFixture {
protected:
    TextInputFieldTest() {
        Object* o = NewObject("NameField");
        o->AddComponent<TouchArea>()->Size = {3, 1};
        field = o->AddComponent<TextInputField>();
    }

    void TypeFrame(const std::string& text) {
        platform.Type(text);
        Frames(1);
    }
    void KeyFrame(Key key) {
        platform.PressKey(key);
        Frames(1);
    }
    void Tap(Vec3 world) {
        platform.PointerToWorld(world);
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(1);
    }

    TextInputField* field = nullptr;
};

TEST_F(TextInputFieldTest, TypedTextGoesInOnlyWhileFocused) {
    TypeFrame("nobody");
    EXPECT_EQ(field->Text, "");
    field->Focus();
    TypeFrame("Ada");
    TypeFrame(" L");
    EXPECT_EQ(field->Text, "Ada L");
}

TEST_F(TextInputFieldTest, MaxLengthCountsCharactersNotBytes) {
    field->MaxLength = 5;
    field->Focus();
    TypeFrame("żółw");  // four characters, seven bytes
    TypeFrame("ik!");
    EXPECT_EQ(field->Text, "żółwi");
    TypeFrame("x");
    EXPECT_EQ(field->Text, "żółwi");
}

TEST_F(TextInputFieldTest, FilterRefusesABarAndKeepsTheRestOfTheChunk) {
    field->Accepts = [](char32_t c) { return c != U'|'; };
    field->Focus();
    TypeFrame("a|b||c");
    EXPECT_EQ(field->Text, "abc");
}

TEST_F(TextInputFieldTest, ControlCharactersAreRefusedWithoutAFilter) {
    field->Focus();
    TypeFrame(std::string("a\tb\x7F") + "c\n\r" + '\0' + "d\x1B" + "e\u2028\u2029\u0085");
    EXPECT_EQ(field->Text, "abcde");
}

TEST_F(TextInputFieldTest, InvalidUtf8IsDroppedAndWhatFollowsIsKept) {
    field->Focus();
    const std::vector<std::string> chunks = {
        "\xFF"
        "a",  // never a UTF-8 byte
        "\xE2\x82"
        "b",  // a sequence cut short
        "\xC0\xAF"
        "c",  // overlong '/'
        "\xED\xA0\x80"
        "d",  // a UTF-16 surrogate
        "\x80"
        "e",                 // a stray continuation byte
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xC3",              // cut short at the end of the chunk
    };
    for (const std::string& chunk : chunks) TypeFrame(chunk);
    EXPECT_EQ(field->Text, "abcde");
}

TEST_F(TextInputFieldTest, BackspaceRemovesAWholeCharacter) {
    field->Focus();
    TypeFrame("aé€😀");
    KeyFrame(Key::Backspace);
    EXPECT_EQ(field->Text, "aé€");
    KeyFrame(Key::Backspace);
    EXPECT_EQ(field->Text, "aé");
    KeyFrame(Key::Backspace);
    EXPECT_EQ(field->Text, "a");
    KeyFrame(Key::Backspace);
    KeyFrame(Key::Backspace);
    EXPECT_EQ(field->Text, "");
}

TEST_F(TextInputFieldTest, EnterSubmitsWhatWasTypedInTheSameFrame) {
    std::vector<std::string> submitted;
    std::vector<std::string> changes;
    field->OnSubmit = [&](const std::string& s) { submitted.push_back(s); };
    field->OnChange = [&](const std::string& s) { changes.push_back(s); };
    field->Focus();
    TypeFrame("B");
    platform.Type("o");
    KeyFrame(Key::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"Bo"});
    EXPECT_EQ(changes, (std::vector<std::string>{"B", "Bo"}));
}

TEST_F(TextInputFieldTest, TapOnTheAreaFocusesAndAPressElsewhereBlurs) {
    Frames(1);
    EXPECT_FALSE(field->Focused);
    Tap({0.5f, 0.2f, 0});
    EXPECT_TRUE(field->Focused);
    Tap({0, 3, 0});
    EXPECT_FALSE(field->Focused);
}

TEST_F(TextInputFieldTest, TextInputWantedFollowsFocus) {
    Frames(1);
    EXPECT_FALSE(Input::TextInputWanted());
    Tap({0, 0, 0});
    EXPECT_TRUE(Input::TextInputWanted());
    field->Blur();
    Frames(1);
    EXPECT_FALSE(Input::TextInputWanted());
    field->Focus();
    Frames(1);
    Destroy(field->GetObject());
    Frames(1);
    EXPECT_FALSE(Input::TextInputWanted()) << "a destroyed field lets the keyboard go";
}

TEST_F(TextInputFieldTest, LabelShowsPlaceholderThenTextAndACaretBlinksJustAfterIt) {
    field->Placeholder = "Your name";
    Frames(1);
    const TextLabel* label = field->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetObject(), field->GetObject()) << "the label lives on a child";
    EXPECT_EQ(label->Text, "Your name");
    const float placeholderAlpha = label->Colour.a;
    const TextLabel* caret = field->Caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->GetObject()->ActiveInHierarchy()) << "no caret without focus";

    field->Focus();
    Frames(1);
    EXPECT_TRUE(caret->GetObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(caret->GetObject()->LocalPosition.x, -label->WidthOf("Your name") / 2)
        << "with nothing typed it waits where the first character goes";

    TypeFrame("Ada");
    EXPECT_EQ(label->Text, "Ada") << "the caret is not part of the text";
    EXPECT_GT(label->Colour.a, placeholderAlpha);
    EXPECT_TRUE(caret->GetObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(caret->GetObject()->LocalPosition.x, label->WidthOf("Ada") / 2);
    EXPECT_EQ(caret->Size, label->Size);
    Frames(36);  // into the caret's dark half
    EXPECT_FALSE(caret->GetObject()->ActiveInHierarchy());
    Frames(30);
    EXPECT_TRUE(caret->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(field->Text, "Ada");
    field->Blur();
    Frames(1);
    EXPECT_FALSE(caret->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(label->Text, "Ada");
}

TEST_F(TextInputFieldTest, AFocusCueShowsOnlyWhileFocused) {
    Object* ring = NewObject("Ring");
    field->FocusCue = ring;
    Frames(1);
    EXPECT_FALSE(ring->ActiveSelf());
    field->Focus();
    Frames(1);
    EXPECT_TRUE(ring->ActiveSelf());
    field->Blur();
    Frames(1);
    EXPECT_FALSE(ring->ActiveSelf());
}

TEST_F(TextInputFieldTest, UsesALabelAlreadyOnAChild) {
    Object* o = NewObject("Prebuilt");
    Object* child = NewObject("Caption", o);
    auto* existing = child->AddComponent<TextLabel>();
    existing->Colour = {0, 1, 0, 1};
    auto* other = o->AddComponent<TextInputField>();
    other->Text = "Zed";
    Frames(1);
    EXPECT_EQ(other->Label(), existing);
    EXPECT_EQ(existing->Text, "Zed");
    EXPECT_EQ(existing->Colour, (Color{0, 1, 0, 1}));
}

// Glyphs of very different widths, as a real font has: "W" a whole line height, every other a quarter.
class WideAndNarrowGlyphs : public HeadlessPlatform {
public:
    float TextWidth(std::string_view line, float lineHeight) override {
        float width = 0;
        for (const char c : line) width += (c == 'W' ? 1.0f : 0.25f) * lineHeight;
        return width;
    }
};

TEST(TextInputFieldWidth, ACharacterThatWouldRunPastMaxWidthIsRefused) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"WWWW", "WWW"},       {"iiiiiiiiiiiiiiii", "iiiiiiiiiiii"}, {"WWiiiiW", "WWiiii"}, {"WWWii", "WWW"},
        {"WWiiWii", "WWiiii"},  // the W does not fit, the narrower letters after it do
    };
    for (const auto& c : cases) {
        WideAndNarrowGlyphs platform;
        Engine engine(platform, "");
        World::Current().CreateObject("Camera")->AddComponent<Camera>();
        auto* field = World::Current().CreateObject("Field")->AddComponent<TextInputField>();
        field->MaxLength = 100;
        field->MaxWidth = 3;
        engine.RunFrame();
        field->Label()->Size = 1;
        field->Focus();
        platform.Type(c.typed);
        engine.RunFrame();
        EXPECT_EQ(field->Text, c.kept) << c.typed;
    }
}

}  // namespace
}  // namespace eng
