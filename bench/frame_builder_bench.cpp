// The cost of building one frame's draw list: a few thousand lit triangles and a screen of UI.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using namespace engine;

// Builds a unit sphere as a grid of (stacks + 1) * (slices + 1) vertices. Both loops run
// inclusively, so the last column repeats the first along the seam and each pole is a whole row of
// coincident points: 20 by 25 gives 21 * 26 = 546 vertices.
MeshPtr Sphere(int stacks, int slices) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= stacks; ++i)
        for (int j = 0; j <= slices; ++j) {
            float th = kPi * i / stacks, ph = 2 * kPi * j / slices;
            Vec3 p{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            m->positions.push_back(p);
            // With radius 1 and the centre at the origin, a position is also its own unit normal.
            m->normals.push_back(p);
            m->colors.push_back({0.9f, 0.8f, 0.3f, 1});
        }
    // Rows are slices + 1 long, matching the inclusive inner loop above; with 25 slices, at(1, 0)
    // is 26.
    auto at = [&](int i, int j) { return uint32_t(i * (slices + 1) + j); };
    // Two triangles per cell, 2 * 20 * 25 = 1000 in all; in the first and last rows one of each
    // pair collapses at the pole.
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j)
            m->indices.insert(m->indices.end(),
                              {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j), at(i, j + 1), at(i + 1, j + 1)});
    return m;
}

void BuildScene(Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->transform().setPosition({0, 1, -8});
    cam->AddComponent<Camera>();
    MeshPtr sphere = Sphere(20, 25);  // 1000 triangles
    for (int i = 0; i < 3; ++i) {
        GameObject* o = e.CreateObject("Egg" + std::to_string(i));
        o->transform().setPosition({float(i - 1) * 2.5f, 0, float(i)});
        o->AddComponent<MeshRenderer>(sphere);
    }
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 30; ++i) {
        GameObject* o = e.CreateObject("UI" + std::to_string(i), &canvas->transform());
        // Five columns by six rows: i = 7 is column 2, row 1, so its offset is (0, -450).
        RectTransform::Ensure(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {float(i % 5) * 150 - 300, float(i / 5) * 250 - 700}, {140, 120});
        if (i % 3 == 2) {
            o->AddComponent<Text>()->text = "<b>" + std::to_string(i * 1000) + "</b>";
            continue;
        }
        auto* image = o->AddComponent<Image>();
        image->cornerRadius = i % 3 == 1 ? 24 : 0;
    }
}

void BM_BuildDrawList3000Triangles30UIElements(benchmark::State& state) {
    Engine e;
    BuildScene(e);
    // The timed loop never steps the engine, so every build starts from the state this one frame
    // leaves.
    e.Step(1.0f / 60);
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(e, 540, 960, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Summed after the loop, so counting adds nothing to the timing.
    size_t triangles = 0;
    for (auto& c : list.commands) triangles += c.triangles.indices.size() / 3;
    state.counters["trianglesDrawn"] = double(triangles);
}
BENCHMARK(BM_BuildDrawList3000Triangles30UIElements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
