// A popup with the resource-menu flag lists the names of the resources of its type after its
// menu's own items: from every open file, sorted, each once, without the hidden names.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Popup.h"

namespace {

void AddNamed(ResType type, ResID id, const std::string& name) {
    Handle h = NewHandle(2);
    Str255 pascal{};
    pascal[0] = UInt8(name.size());
    std::memcpy(pascal + 1, name.data(), name.size());
    AddResource(h, type, id, pascal);
}

// A 'MENU' 200 titled "Shape" with the items Oval and Square.
void AddShapeMenu() {
    std::vector<UInt8> bytes{0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 'S', 'h', 'a', 'p', 'e'};
    for (std::string text : {"Oval", "Square"}) {
        bytes.push_back(UInt8(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), 4, 0);
    }
    bytes.push_back(0);
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, 'MENU', 200, reinterpret_cast<ConstStr255Param>("\0"));
}

std::vector<std::string> Items(TPopup& popup) {
    std::vector<std::string> texts;
    for (const MenuItem& item : popup.GetMenuHandle()->items) texts.push_back(item.text.ToString());
    return texts;
}

// Two files open: the lower one's names and the upper one's both count.
struct ResourceMenuFixture : ::testing::Test {
    SInt16 lower = 0, upper = 0;
    void SetUp() override {
        lower = OpenResFileFromMemory({}, false);
        AddNamed('FONT', 3, "Geneva");
        AddNamed('FONT', 9, "%Hidden");
        AddNamed('FONT', 10, ".Dot");
        AddNamed('FONT', 11, "");
        upper = OpenResFileFromMemory({}, false);
        AddNamed('FONT', 4, "Monaco");
        AddNamed('FONT', 5, "chicago");
        AddNamed('FONT', 6, "geneva");  // the same name again, in another case: the upper file's is listed
        AddNamed('snd ', 1, "Beep");
        AddShapeMenu();
    }
    void TearDown() override {
        CloseResFile(upper);
        CloseResFile(lower);
    }
};

}  // namespace

TEST_F(ResourceMenuFixture, TheNamesOfTheTypeFollowTheMenusOwnItems) {
    struct Case {
        const char* what;
        SInt16 menuID;
        bool flag;
        ResType type;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"menu and names", 200, true, 'FONT', {"Oval", "Square", "chicago", "geneva", "Monaco"}},
        {"names alone", 201, true, 'FONT', {"chicago", "geneva", "Monaco"}},
        {"flag off", 200, false, 'FONT', {"Oval", "Square"}},
        {"blank type", 200, true, '    ', {"Oval", "Square"}},
        {"another type", 201, true, 'snd ', {"Beep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPopup popup;
        popup.SetMenuID(c.menuID);
        popup.SetUseResourceMenu(c.flag);
        popup.SetResourceMenuType(c.type);
        EXPECT_EQ(Items(popup), c.items);
        EXPECT_EQ(popup.GetMaximum(), SInt32(c.items.size()));
    }
}

TEST_F(ResourceMenuFixture, InstallingAMenuAddsTheNamesOnceAndTheyCanBeChosen) {
    TPopup popup;
    popup.SetUseResourceMenu(true);
    popup.SetResourceMenuType('FONT');
    Menu shapes;
    shapes.id = 300;
    MenuItem oval;
    oval.text = CStr255_AC("Oval");
    shapes.items.push_back(oval);
    popup.SetPopup(shapes, 3, false);
    EXPECT_EQ(Items(popup), (std::vector<std::string>{"Oval", "chicago", "geneva", "Monaco"}));
    EXPECT_EQ(popup.GetCurrentItem(), 3);
    // The popup's own menu handed back in: nothing is listed twice.
    popup.SetPopup(*popup.GetMenuHandle(), 3, false);
    EXPECT_EQ(Items(popup).size(), 4u);

    CGrafPort port(200, 30);
    CSavePort saved(&port);
    popup.SetFrame(CLongRect_AC(0, 0, 180, 22), false);
    popup.SetTitle(CStr255_AC("Font:"), false);
    popup.SetTitleWidth(50);
    popup.DrawControl(Rect{4, 4, 26, 184}, ControlLook{});
    EXPECT_TRUE(SavePortPNG(&port, std::string(VANTIX_BINARY_DIR) + "/popup-resource-menu.png"));
}
