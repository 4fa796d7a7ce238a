/*
 * Holds the explanatory texts of the triangle window's results, option buttons, inputs, buttons
 * and combo boxes in three languages. Each row names a control, gives its index or -1 when it has
 * none, and lists the wordings in the order Italian, German, English. triangle_tips hands out a
 * view of this constant table.
 */
#include "triangles/triangle_tips.h"

#include <array>

namespace vexio::inline triangles {

namespace {

// The result wordings repeat kTriangleResults, so a renamed result must be changed in both tables.
// The option1 rows follow the combination numbers: index 3 describes b, h, a, just as
// combination_captions[3] does. The inputs are described by number only, because the quantity they
// hold changes with the combination.
constexpr std::array kTips = std::to_array<Tip>({
    // The results, named for a screen reader as their captions name them.
    {"latoa", -1, {"Lato a", "Site a", "Side a"}},
    {"Latob", -1, {"Lato b", "Site b", "Side b"}},
    {"Latoc", -1, {"Lato c", "Site c", "Side c"}},
    {"angx", -1, {"Angolo x", "Winkel x", "Angle x"}},
    {"angy", -1, {"Angolo y", "Winkel y", "Angle y"}},
    {"angz", -1, {"Angolo z", "Winkel z", "Angle z"}},
    {"altezza", -1, {"Altezza h", "Höhe h", "Height h"}},
    {"area", -1, {"Area", "Fläche", "Area"}},
    {"option1",
     0,
     {"Dati noti: lato b, angoli x e y", "Bekannt: Seite b, Winkel x und y",
      "Known: side b, angles x and y"}},
    {"option1",
     1,
     {"Dati noti: lato b, angolo x, lato a", "Bekannt: Seite b, Winkel x, Seite a",
      "Known: side b, angle x, side a"}},
    {"option1",
     2,
     {"Dati noti: lati b, c e a", "Bekannt: Seiten b, c und a", "Known: sides b, c and a"}},
    {"option1",
     3,
     {"Dati noti: lato b, altezza h, lato a", "Bekannt: Seite b, Höhe h, Seite a",
      "Known: side b, height h, side a"}},
    {"option1",
     4,
     {"Dati noti: lato b, angolo x, altezza h", "Bekannt: Seite b, Winkel x, Höhe h",
      "Known: side b, angle x, height h"}},
    {"Text1", -1, {"Dato noto (1)", "Bekannter Wert (1)", "Known value (1)"}},
    {"Text2", -1, {"Dato noto (2)", "Bekannter Wert (2)", "Known value (2)"}},
    {"Text3", -1, {"Dato noto (3)", "Bekannter Wert (3)", "Known value (3)"}},
    {"gradi",
     -1,
     {"Unità degli angoli: gradi o radianti", "Winkeleinheit: Grad oder Bogenmaß",
      "Angle unit: degrees or radians"}},
    {"calcola", -1, {"Risolvi il triangolo", "Dreieck berechnen", "Solve the triangle"}},
    {"chiudi",
     -1,
     {"Chiudi la finestra (Esc)", "Fenster schließen (Esc)", "Close the window (Esc)"}},
    {"Combo2",
     -1,
     {"Incolla gli appunti nel dato 1, 2 o 3", "Zwischenablage in Wert 1, 2 oder 3 einfügen",
      "Paste the clipboard into value 1, 2 or 3"}},
    {"Combo1",
     -1,
     {"Copia negli appunti il risultato 1-8", "Ergebnis 1-8 in die Zwischenablage kopieren",
      "Copy result 1-8 to the clipboard"}},
});

}  // namespace

// Returns a view, not a copy; the rows live as long as the program.
std::span<const Tip> triangle_tips() {
    return kTips;
}

}  // namespace vexio::inline triangles
