#include "TableLayout.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"

#include <benchmark/benchmark.h>

using namespace xl::drawing;
using namespace xl::drawing::benchmarks;
using namespace Qt::StringLiterals;

namespace {

void BM_DrawAndGroupLayout(benchmark::State& state) {
    for (auto _ : state) {
        Shapes shapes;
        drawLayout(shapes);
        benchmark::DoNotOptimize(shapes.count());
    }
    state.counters["shapes"] = kTables * (kChairsPerTable + 1);
}
BENCHMARK(BM_DrawAndGroupLayout)->Unit(benchmark::kMillisecond);

void BM_WriteDrawing(benchmark::State& state) {
    Shapes shapes;
    drawLayout(shapes);
    const GridGeometry geometry;
    qint64 bytes = 0;
    for (auto _ : state) {
        const DrawingPart part = writeDrawing(shapes, geometry);
        bytes = part.xml.size();
        benchmark::DoNotOptimize(part.xml.data());
    }
    if (bytes < kTables * kChairsPerTable * 500)
        state.SkipWithError("the drawing part is too small to hold the layout");
    state.counters["xml_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadDrawing(benchmark::State& state) {
    Shapes shapes;
    drawLayout(shapes);
    const GridGeometry geometry;
    const DrawingPart part = writeDrawing(shapes, geometry);
    for (auto _ : state) {
        Shapes back;
        readDrawing(part.xml, geometry, {}, back);
        benchmark::DoNotOptimize(back.count());
    }
    Shapes back;
    readDrawing(part.xml, geometry, {}, back);
    if (writeDrawing(back, geometry).xml != part.xml)
        state.SkipWithError("the layout did not read back as written");
    state.counters["xml_bytes"] = static_cast<double>(part.xml.size());
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

// The re-apply of table attributes: dissolve the batch group and every table group, relabel
// each table found by name, and group everything again.
void BM_UngroupRelabelRegroup(benchmark::State& state) {
    Shapes shapes;
    drawLayout(shapes);
    for (auto _ : state) {
        shapes.item(u"GrpCopy1").ungroup();
        QStringList groups;
        for (int n = 1; n <= kTables; ++n) {
            const QString smb = u"Smb"_s + QString::number(n);
            shapes.item(smb).ungroup();
            shapes.item(u"Tbl"_s + QString::number(n))
                .textFrame()
                .characters()
                .setText(QString::number(n) + u'.');
            QStringList names{u"Tbl"_s + QString::number(n)};
            for (int k = 1; k <= kChairsPerTable; ++k)
                names << u"Tbl"_s + QString::number(n) + u'-' + QString::number(k);
            shapes.range(names).group().setName(smb);
            groups << smb;
        }
        shapes.range(groups).group().setName(u"GrpCopy1"_s);
    }
}
BENCHMARK(BM_UngroupRelabelRegroup)->Unit(benchmark::kMillisecond);

void BM_FindEveryShapeByName(benchmark::State& state) {
    Shapes shapes;
    drawLayout(shapes);
    QStringList names;
    for (int n = 1; n <= kTables; ++n)
        for (int k = 1; k <= kChairsPerTable; ++k)
            names << u"tbl"_s + QString::number(n) + u'-' + QString::number(k);
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(shapes.find(name));
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_FindEveryShapeByName)->Unit(benchmark::kMillisecond);

} // namespace
