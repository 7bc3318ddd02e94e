/*
 * Builds a guide page in Turkish or English from a fixed table of HTML fragments. ServeGuide
 * collects the rows that carry the requested name and puts them behind a shared page head. A name
 * without rows gives a 404.
 */
#include "devserver/web/Guides.h"

namespace kestrova::devserver {

namespace {

// One section of a guide. Both texts go into the page as they stand, so they may hold tags, and a
// literal < or & has to be written as an entity.
struct GuideStep
{
    const char* guide;
    const char* turkish;
    const char* english;
};

// Rows with the same guide name form one page, in the order given here: "budget" has three rows
// and so becomes three sections.
constexpr GuideStep GuideSteps[] = {
    {"budget", "<h2>Bütçeni tanı</h2>Her hafta ilk on birini, yedeklerini ve teknik direktörünü bütçene sığdırırsın.",
     "<h2>Know your budget</h2>Every week your eleven, your bench and your coach have to fit your budget."},
    {"budget", "<h2>Dengeli harca</h2>Birkaç yıldızın yanına formda ve uygun fiyatlı futbolcular ekle.",
     "<h2>Spend wisely</h2>Pair a few stars with affordable players who are in form."},
    {"budget", "<h2>Bütçeni artır</h2>Görevleri tamamla, her gün oyuna uğra ve reklam izle.",
     "<h2>Grow your budget</h2>Complete missions, drop in every day and watch adverts."},
    {"seer", "<h2>Kâhin</h2>Haftanın maçlarını tahmin et.", "<h2>Seer</h2>Predict the week's matches."},
    {"woman-seer", "<h2>Kâhin</h2>Kadınlar liginin maçlarını tahmin et.", "<h2>Seer</h2>Predict the women's league."},
    {"tournament", "<h2>Turnuva</h2>Rakibinden çok puan topla, turu geç.",
     "<h2>Tournament</h2>Outscore your rival to go through."},
    {"fan-league", "<h2>Taraftar ligi</h2>Tribününü seç, kulübün için puan topla.",
     "<h2>Fan league</h2>Pick a stand and score for your club."},
    {"star-hunt", "<h2>Yıldız avı</h2>Kartları aç, yıldızları bul.",
     "<h2>Star hunt</h2>Turn the cards and find the stars."},
    {"ten-out-of-ten", "<h2>Onda on</h2>On sorunun onunu da bil.",
     "<h2>Ten out of ten</h2>Get all ten questions right."},
};

constexpr auto GuideHead = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Kestrova</title><style>body{margin:0 17px;background:#0A1322;color:#9AABC7;font:14px/1.45 Inter,sans-serif}
img,section{display:block;box-sizing:border-box;width:100%;margin-bottom:9px;border-radius:13px}
section{padding:14px;background:#131F35}h2{margin:0 0 4px;color:#F4F7FC;font-size:16px}</style>
<img src="/pictures/cards/ball-lime.svg" alt="">)";

} // namespace

WebAnswer ServeGuide(const QString& name, bool turkish)
{
    QByteArray steps;
    // The search runs through the whole table, since a guide may have several rows.
    for (const GuideStep& step : GuideSteps) {
        if (name == step.guide)
            steps += "<section>" + QByteArray(turkish ? step.turkish : step.english) + "</section>";
    }
    // A match adds at least its section tags, so empty steps mean that no row had this name.
    return steps.isEmpty() ? WebAnswer::NotFound() : WebAnswer{200, GuideHead + steps, "text/html; charset=utf-8"};
}

} // namespace kestrova::devserver
