// Repainting a full-screen view of a big planner grid (1000 rows × 750 day
// columns, a picture in every cell), offscreen.

#include "celldrawing.h"
#include "gridcontrol.h"
#include "pictures.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace yw;

namespace {

QApplication &App()
{
    static int argc = 1;
    static char name[] = "grid_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

constexpr int Rows = 1000;
constexpr int Cols = 750;

Planner BigPlanner()
{
    static const char codes[] = "ABCDEFGHIJKLMNO*-0123456789=abc  ";
    Planner planner;
    planner.weekCount = Cols / 5;
    for (int r = 0; r < Rows; ++r) {
        QByteArray row(Cols, ' ');
        for (int c = 0; c < Cols; ++c)
            row[c] = codes[(r * 7 + c) % (sizeof(codes) - 1)];
        planner.gridDataRows.append(row);
    }
    for (int i = 0; i < 500; ++i)
        planner.notes.append({(i * 13) % Rows, (i * 29) % Cols, QStringLiteral("n")});
    return planner;
}

// The wall chart's cell grid: 12 × 20 pixel cells, shaded weeks, 1920 × 1080.
void Format(GridControl &grid)
{
    grid.resize(1920, 1080);
    grid.setRows(Rows);
    grid.setCols(Cols);
    grid.setRowHeight(-1, 12 * GridControl::TwipsPerPixel);
    grid.setColWidth(-1, 20 * GridControl::TwipsPerPixel);
    grid.setFillStyle(GridControl::FillStyle::Repeat);
    for (int week = 1; week < Cols / 5; week += 2) {
        grid.setRow(0);
        grid.setCol(week * 5);
        grid.setRowSel(Rows - 1);
        grid.setColSel(week * 5 + 4);
        grid.setCellBackColor(QColor(0xC0, 0xFF, 0xFF));
    }
    grid.setFillStyle(GridControl::FillStyle::Single);
    grid.setRow(3);
    grid.setCol(40);
    grid.setRowSel(8);
    grid.setColSel(50);   // a selection in view
    grid.setTopRow(400);
    grid.setLeftCol(300);
}

void Repaint(benchmark::State &state, GridControl &grid)
{
    QImage target(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    grid.viewport()->render(&target);   // warms the picture cache
    for (auto _ : state) {
        grid.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The big planner and its formatted grid.
struct BigGrid {
    BigGrid() { Format(grid); }
    QApplication &app = App();   // before the widget
    const Planner planner = BigPlanner();
    const PictureStore store;
    GridControl grid;
};

// DrawAllCells' way: every picture stored in its cell.
void BM_RepaintStoredPictures(benchmark::State &state)
{
    BigGrid big;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (const auto picture = PlannerCellPicture(big.store, big.planner, r, c))
                big.grid.setCellPictureAt(r, c, *picture);
    Repaint(state, big.grid);
}
BENCHMARK(BM_RepaintStoredPictures)->Unit(benchmark::kMillisecond);

// The styler's way: pictures derived from the planner while painting.
void BM_RepaintDerivedPictures(benchmark::State &state)
{
    BigGrid big;
    big.grid.setCellStyler([&big](int row, int col, CellStyle &style) {
        if (const auto picture = PlannerCellPicture(big.store, big.planner, row, col))
            style.picture = *picture;
    });
    Repaint(state, big.grid);
}
BENCHMARK(BM_RepaintDerivedPictures)->Unit(benchmark::kMillisecond);

} // namespace
