// The windows, offscreen: a 10,000-node HTML tree and a 10,000-item combo box filled and painted,
// every node ticked, every node expanded, scrolled to the end; 100 joins between 50 boxes of 200
// fields laid out, painted and hit-tested, alone and on the model designer's surface with its boxes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <random>

#include "core/Editeur.h"
#include "core/windows/RenduArbre.h"
#include "model/objects/Champ.h"
#include "model/objects/DessinJointure.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/windows/SurfaceModele.h"

namespace {

using namespace vantelo;
using namespace vantelo::fenetres;

// Qt needs its application object before a widget or pixmap is created, so each benchmark calls
// this first. The static initialiser makes later calls free of effect.
void Application() {
  static QApplication* application = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps a reference to argc and uses argv for its whole life, so these must be
    // static rather than locals of the lambda.
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    return new QApplication(argc, argv);  // lives as long as the process
  }();
  static_cast<void>(application);
}

// Three plain 16 by 16 images, at the positions 0 to 2 that Remplir asks for with ImageTag(i % 3).
std::vector<QPixmap> Images() {
  std::vector<QPixmap> images;
  for (QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
    QPixmap p(16, 16);
    p.fill(c);
    images.push_back(p);
  }
  return images;
}

// 100 groups of 99 conditions: 10,000 nodes.
void Remplir(HtmlTreeView& aArbre) {
  // Lives until the function returns, so that one update spans all the additions.
  TreeUpdate maj(aArbre);
  for (int g = 0; g < 100; ++g) {
    TreeNode* groupe = aArbre.AddChild(nullptr, "<b>Groupe " + std::to_string(g) + "</b>");
    groupe->SetCheck(CheckState::Unchecked);
    for (int i = 0; i < 99; ++i) {
      // Node text is HTML, hence the escaped sign: in group 7, i = 4 gives image 1 followed by
      // "Champ 4 > 7".
      TreeNode* n = aArbre.AddChild(groupe, ImageTag(i % 3) + " Champ " + std::to_string(i) + " &gt; " + std::to_string(g));
      n->SetCheck(CheckState::Unchecked);
    }
  }
}

// Times the whole life of a tree: creation, filling, one paint and destruction. The tree is
// declared before its view, so the view, which refers to it, is destroyed first.
void BM_ArbreRemplirEtPeindre(benchmark::State& state) {
  Application();
  for (auto _ : state) {
    HtmlTreeView arbre("tvFiltre");
    TVueArbre vue(arbre);
    vue.Modele().SetImages(Images());
    vue.resize(400, 600);
    Remplir(arbre);
    // grab() renders the widget into a pixmap, which forces the layout and paint although the
    // widget is never shown.
    benchmark::DoNotOptimize(vue.grab());
  }
}
BENCHMARK(BM_ArbreRemplirEtPeindre)->Unit(benchmark::kMillisecond);

// A filled tree already painted once, so the benchmarks that use it leave the cost of the first
// paint outside their loops. Member order matters: vue is built on arbre and must be destroyed
// before it.
struct ArbrePeint {
  HtmlTreeView arbre{"tvFiltre"};
  TVueArbre vue{arbre};
  ArbrePeint() {
    vue.Modele().SetImages(Images());
    vue.resize(400, 600);
    Remplir(arbre);
    vue.grab();
  }
};

void BM_ArbreCocherTout(benchmark::State& state) {
  Application();
  ArbrePeint a;
  // Remplir leaves every node unchecked, so starting with true and flipping after each pass makes
  // every iteration change all the nodes.
  bool coche = true;
  for (auto _ : state) {
    {
      // The inner block ends the update before the grab, so the paint comes after the batch is
      // closed.
      TreeUpdate maj(a.arbre);
      for (TreeNode* n : a.arbre.Nodes()) n->SetCheck(coche ? CheckState::Checked : CheckState::Unchecked);
    }
    coche = !coche;
    benchmark::DoNotOptimize(a.vue.grab());
  }
}
BENCHMARK(BM_ArbreCocherTout)->Unit(benchmark::kMillisecond);

void BM_ArbreDeplierTout(benchmark::State& state) {
  Application();
  ArbrePeint a;
  for (auto _ : state) {
    a.arbre.FullExpand();
    benchmark::DoNotOptimize(a.vue.grab());
    // Collapsing is kept out of the measure but has to happen, or the next FullExpand would find
    // everything already open.
    state.PauseTiming();
    a.arbre.FullCollapse();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ArbreDeplierTout)->Unit(benchmark::kMillisecond);

void BM_ArbreDefilerALaFin(benchmark::State& state) {
  Application();
  ArbrePeint a;
  // Expanded once before the loop, so only the scrolling and the paint at the end are timed. The
  // return to the top is inside the timing too, without a grab of its own.
  a.arbre.FullExpand();
  for (auto _ : state) {
    a.vue.scrollToBottom();
    benchmark::DoNotOptimize(a.vue.grab());
    a.vue.scrollToTop();
  }
}
BENCHMARK(BM_ArbreDefilerALaFin)->Unit(benchmark::kMillisecond);

void BM_ComboRemplirEtPeindre(benchmark::State& state) {
  Application();
  for (auto _ : state) {
    // Declared before the combo bound to it, so the combo is destroyed first.
    ComboBoxModel liste;
    QComboBox combo;
    LierCombo(combo, liste);
    liste.BeginUpdate();
    for (int i = 0; i < 10000; ++i) liste.AddItem("Modèle " + std::to_string(i));
    // 9999 is the last of the 10,000 items, so the selection has to follow the loop; it still
    // falls inside the same update.
    liste.SetItemIndex(9999);
    liste.EndUpdate();
    benchmark::DoNotOptimize(combo.grab());
  }
}
BENCHMARK(BM_ComboRemplirEtPeindre)->Unit(benchmark::kMillisecond);

// Lets the join drawing code paint through a QPainter. It only holds a reference, so the painter
// must outlive it; the third argument of Crayon is ignored and the pen stays black.
struct CanvasQt : ICanvasJointure {
  QPainter& p;
  explicit CanvasQt(QPainter& aPeintre) : p(aPeintre) {}
  void Crayon(int aLargeur, bool aIsPointille, std::int32_t) override {
    p.setPen(QPen(Qt::black, aLargeur, aIsPointille ? Qt::DashLine : Qt::SolidLine));
  }
  void Ligne(TPoint a, TPoint b) override { p.drawLine(a.X, a.Y, b.X, b.Y); }
};

void BM_JointuresPeindreEtTester(benchmark::State& state) {
  Application();
  // The fixed seed gives the same joins and the same sequence of mouse points in each run.
  std::mt19937 alea(7);
  std::vector<GeometrieBoite> boites(50);
  for (std::size_t i = 0; i < boites.size(); ++i) {
    GeometrieBoite& b = boites[i];
    // Ten boxes to a row: box 23 is in column 3 of row 2, at 660, 600. The last one ends at 2130,
    // 1400, inside the 2200 by 1500 image.
    b.gauche = static_cast<int>(i % 10) * 220;
    b.haut = static_cast<int>(i / 10) * 300;
    b.largeur = 150;
    b.hauteur = 200;
    b.margeBasListe = 2;
    b.hauteurTitre = 14;
    b.margesTitre = 7;
    b.hauteurElement = 14;
  }
  struct Lien {
    int b1, i1, b2, i2;
  };
  // Both ends are drawn independently, so a join may link a box to itself. A box 200 high cannot
  // show more than 14 rows of 14, so most of the row indexes lie beyond what is visible.
  std::vector<Lien> liens;
  for (int j = 0; j < 100; ++j)
    liens.push_back({static_cast<int>(alea() % 50), static_cast<int>(alea() % 200), static_cast<int>(alea() % 50),
                     static_cast<int>(alea() % 200)});
  QImage surface(2200, 1500, QImage::Format_RGB32);
  // Sized once and overwritten by each drawing pass; the hit test then reads the traces of that
  // same pass.
  std::vector<TraceJointure> traces(liens.size());
  for (auto _ : state) {
    surface.fill(Qt::white);
    QPainter p(&surface);
    CanvasQt canvas(p);
    for (std::size_t j = 0; j < liens.size(); ++j) {
      const Lien& l = liens[j];
      traces[j] = CalculerTraceJointure(boites[static_cast<std::size_t>(l.b1)], l.i1, boites[static_cast<std::size_t>(l.b2)],
                                        l.i2, tjTotale, j % 2 == 0, false);
      canvas.Crayon(traces[j].largeurCrayon, traces[j].isPointille, 0);
      for (const auto& [a, b] : traces[j].segments) canvas.Ligne(a, b);
    }
    p.end();
    // A mouse move over the whole diagram: 1,000 points against every join.
    int proches = 0;
    // The generator is not reseeded, so each iteration tests new points. The count goes up once
    // for each join near a point, so one point can add several.
    for (int k = 0; k < 1000; ++k) {
      const TPoint souris{static_cast<int>(alea() % 2200), static_cast<int>(alea() % 1500)};
      for (const TraceJointure& t : traces)
        if (IsSegmentProche(t.point1, t.point2, souris) || (t.point3 && IsSegmentProche(*t.point3, t.point2, souris)))
          ++proches;
    }
    benchmark::DoNotOptimize(proches);
  }
}
BENCHMARK(BM_JointuresPeindreEtTester)->Unit(benchmark::kMillisecond);

// A model of 50 tables of 200 fields, 100 joins between random rows, its boxes in 5 rows of 10.
struct Concepteur {
  // Builds the model and sizes the surface but does not join them: Ouvrir does that, so opening
  // can be timed apart from construction.
  Concepteur() {
    SetProduitType(pData);
    std::mt19937 alea(11);
    std::vector<TzrTable*> tables;
    for (int i = 0; i < 50; ++i) {
      auto* table = new TzrTable(&modele, modele.zrTableList(), "TABLE" + std::to_string(i));
      table->SetAlias("T" + std::to_string(i));
      modele.zrTableList()->Add(table);
      for (int c = 0; c < 200; ++c) {
        auto* champ = new TzrChamp(table, &table->zrChampList(), "CHAMP_" + std::to_string(c), ftzrNumerique, 0);
        table->zrChampList().Add(champ);
      }
      tables.push_back(table);
    }
    for (int j = 0; j < 100; ++j) {
      // The two tables may turn out to be the same one, which gives a join from a table to itself.
      TzrTable* t1 = tables[alea() % 50];
      TzrTable* t2 = tables[alea() % 50];
      auto* jointure = new TzrJointure(&modele, t1->zrChampList().GetItem(alea() % 200), t2->zrChampList().GetItem(alea() % 200),
                                       t1->zrVisuelTable(), t2->zrVisuelTable(), tjTotale, oEgal, 0);
      jointure->SetList(modele.zrJointureList());
      modele.zrJointureList()->Add(jointure);
    }
    surface.resize(2200, 1500);
  }
  // Attaches the model, then places the boxes on the same grid as the joins benchmark: table 23
  // goes to 660, 600 with a size of 150 by 200.
  void Ouvrir() {
    surface.SetModele(&modele);
    for (int i = 0; i < 50; ++i)
      modele.zrTableList()->GetItem(static_cast<std::size_t>(i))->zrVisuelTable()->SetBornes((i % 10) * 220, (i / 10) * 300, 150, 200);
  }
  // Detaches the model while both objects are whole. The members then go in reverse order, the
  // surface before the model.
  ~Concepteur() { surface.SetModele(nullptr); }
  TzrModele modele{nullptr, nullptr, "Bench"};
  TSurfaceModele surface;
};

// Closing with a null model is part of the timed work and lets the next iteration open from a
// detached surface. The tables and joins are built once, outside the loop.
void BM_ConcepteurOuvrir(benchmark::State& state) {
  Application();
  Concepteur concepteur;
  for (auto _ : state) {
    concepteur.Ouvrir();
    concepteur.surface.Surface()->grab();
    concepteur.surface.SetModele(nullptr);
  }
}
BENCHMARK(BM_ConcepteurOuvrir)->Unit(benchmark::kMillisecond);

// The model is opened once before the loop. Unlike the joins benchmark, the count here rises by at
// most one for each point, whatever the number of joins close to it.
void BM_ConcepteurRepeindreEtTester(benchmark::State& state) {
  Application();
  Concepteur concepteur;
  concepteur.Ouvrir();
  std::mt19937 alea(7);
  QPixmap image;
  for (auto _ : state) {
    // The whole diagram repainted (surface, 50 boxes and their lists, 100 joins), then a mouse
    // move of 1,000 points asking for the join under it.
    image = concepteur.surface.Surface()->grab();
    int proches = 0;
    for (int k = 0; k < 1000; ++k)
      if (concepteur.surface.JointureProche(TPoint{static_cast<int>(alea() % 2200), static_cast<int>(alea() % 1500)}))
        ++proches;
    benchmark::DoNotOptimize(proches);
  }
}
BENCHMARK(BM_ConcepteurRepeindreEtTester)->Unit(benchmark::kMillisecond);

}  // namespace
