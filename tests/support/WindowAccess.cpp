// The main window's parts and controls for tests and benchmarks.
#include "WindowAccess.h"

#include <type_traits>

namespace quadrolix::ui {

TForm1Access::TForm1Access(TForm1& f) : form(f) {
    // Taking the slot by reference to pointer lets one lambda both learn the control's type from
    // the member and set it. The name must match the object name exactly.
    auto c = [&f](auto*& slot, const char* name) {
        // Only direct children of the window are searched. If the name is absent, belongs to
        // another type or sits deeper, the result is null, and a test fails only when it uses that
        // pointer.
        slot = f.findChild<std::remove_reference_t<decltype(*slot)>*>(QString::fromLatin1(name),
                                                                      Qt::FindDirectChildrenOnly);
    };
    c(Image1, "Image1");
    c(gtt, "gtt");
    c(Label1, "Label1");
    c(Label2, "Label2");
    c(Label3, "Label3");
    c(senk, "senk");
    c(waag, "waag");
    c(Label5, "Label5");
    c(Label6, "Label6");
    c(Label7, "Label7");
    c(Label8, "Label8");
    c(Label9, "Label9");
    c(Label10, "Label10");
    c(Label17, "Label17");
    c(start, "start");
    c(unt, "unt");
    c(rts, "rts");
    c(frage, "frage");
    c(uhr, "uhr");
    c(abb, "abb");
    c(abbg, "abbg");
    c(Label11, "Label11");
    c(rahmen, "rahmen");
    c(stat, "stat");
    c(Label12, "Label12");
    c(Label13, "Label13");
    c(det, "det");
    c(Label4, "Label4");
    c(dummy, "dummy");
    c(letzte, "letzte");
    c(letz2, "letz2");
    c(Label14, "Label14");
    c(Label15, "Label15");
    c(Label16, "Label16");
    c(best, "best");
    c(helli, "helli");
    c(aufmerk, "aufmerk");
    c(bonus, "bonus");
    c(bst, "bst");
    c(rotg, "rotg");
    c(grueng, "grueng");
    c(mindestens, "mindestens");
    c(Image2, "Image2");
    c(aus, "aus");
    c(min, "min");
}

// The calls are made for their effect alone: each one makes its dialog if it is not there yet, so
// later code finds them all ready.
void TForm1Access::makeDialogs() {
    form2();
    form3();
    form4();
    (void)form5();
    form6();
}

} // namespace quadrolix::ui
