/*
 * Turns boxes into a Detour navigation mesh of one tile. AddBox appends triangles and AddCarve
 * stores convex footprints; Build hands both to Builder::Run, which voxelises the triangles,
 * filters, carves and erodes the voxels, then traces what is left into polygons. Stages read the
 * output of earlier ones, so their order is fixed. A failing stage leaves the result's mesh null
 * and its reason in the error text.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Format.h"

namespace engine::navigation {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Binds a Recast free function at compile time, so an early return from Run releases the stages
// built so far.
template <auto Free>
struct RecastDeleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<&rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastDeleter<&rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastDeleter<&rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<&rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<&rcFreePolyMeshDetail>>;

// Beyond this the heightfield alone would take hundreds of megabytes: bad content, not a level.
constexpr long long kMaxCells = 4096LL * 4096LL;

// Corner 5 (binary 101) lies at +x, -y, +z; the face table in AddBox relies on this numbering.
void BoxCorners(const Matrix4x4& m, const Vector3& center, const Vector3& size, Vector3 (&out)[8]) {
  const Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                        center.z + ((i & 4) ? h.z : -h.z)};
    out[i] = m.MultiplyPoint3x4(local);
  }
}

// Twice the signed area of the triangle o, a, b in the xz plane: o (0, 0), a (1, 0), b (0, 1)
// gives 1, and swapping a and b gives -1.
float Cross2(const Vector3& o, const Vector3& a, const Vector3& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull of points in the xz plane (monotone chain); collinear points dropped.
std::vector<Vector3> HullXZ(std::vector<Vector3> pts) {
  std::sort(pts.begin(), pts.end(),
            [](const Vector3& a, const Vector3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  std::vector<Vector3> hull(pts.size() * 2);
  size_t k = 0;
  for (const Vector3& p : pts) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Walks back from the last but one point to close the other side. `lower` keeps this pass from
  // popping what the first one left.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The second pass ends on the starting point again, so that repeat is dropped. An upright box
  // has its eight corners in pairs of equal x and z; the duplicates count as collinear, which
  // leaves four.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

bool Fail(BuildResult& r, std::string why) {
  r.error = std::move(why);
  return false;
}

}  // namespace

void BuildGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size) {
  Vector3 c[8];
  BoxCorners(localToWorld, center, size, c);
  // Taken before the corners go in, so it is the index of this box's first one: 24 floats from an
  // earlier box give 8.
  const int base = static_cast<int>(_verts.size() / 3);
  for (const Vector3& p : c) {
    _verts.insert(_verts.end(), {p.x, p.y, p.z});
    if (_verts.size() == 3)
      _bounds = Bounds(p, Vector3::zero);
    else
      _bounds.Encapsulate(p);
  }
  // Corner i has x, y, z on the + side for bits 1, 2, 4; each face is a cycle of four corners.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const Vector3 mid = localToWorld.MultiplyPoint3x4(center);
  for (const auto& f : kFaces) {
    const Vector3 faceMid = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
    // The table's windings are mixed: face {0, 2, 6, 4} of an untransformed box lies on the -x
    // side, yet its normal points to +x, so it is flipped. Testing against the box centre also
    // copes with mirrored transforms.
    const Vector3 n = Vector3::Cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]);
    // Recast takes the walkable side from the winding: make every face wind outwards.
    const bool flip = Vector3::Dot(n, faceMid - mid) < 0;
    const int a = base + f[0], b = base + f[1], cc = base + f[2], d = base + f[3];
    if (flip)
      _tris.insert(_tris.end(), {a, cc, b, a, d, cc});
    else
      _tris.insert(_tris.end(), {a, b, cc, a, cc, d});
  }
}

// Reduces the box to a height range and the outline of its corners seen from above, so a tilted
// box is carved as its whole shadow.
void BuildGeometry::AddCarve(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size) {
  Vector3 c[8];
  BoxCorners(localToWorld, center, size, c);
  std::vector<Vector3> pts(std::begin(c), std::end(c));
  Carve carve;
  // Run lowers this by the agent's climb when marking, so a box hovering 0.3 above the ground
  // still carves it with a climb of 0.4.
  carve.ymin = c[0].y;
  carve.ymax = c[0].y;
  for (const Vector3& p : c) {
    carve.ymin = std::min(carve.ymin, p.y);
    carve.ymax = std::max(carve.ymax, p.y);
  }
  const std::vector<Vector3> hull = HullXZ(std::move(pts));
  if (hull.size() < 3) return;
  // A fan of triangles from the first point sums to twice the hull's area: a 1 x 1 footprint gives
  // 2.
  float area2 = 0;
  for (size_t i = 1; i + 1 < hull.size(); ++i) area2 += Cross2(hull[0], hull[i], hull[i + 1]);
  if (std::fabs(area2) < 1e-6f) return;
  for (const Vector3& p : hull) carve.hull.insert(carve.hull.end(), {p.x, 0.0f, p.z});
  _carves.push_back(std::move(carve));
}

// BuildGeometry names this struct as a friend, which lets Run read its private lists.
struct Builder {
  static bool Run(const BuildSettings& s, const BuildGeometry& g, BuildResult& r) {
    if (!g.hasWalkableSource()) return Fail(r, "there is no walkable geometry");
    // The tests are written as !(x > 0) so that NaN is refused too; x <= 0 would let it through.
    if (!(s.cellSize > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0) || !(s.agentMaxClimb >= 0) ||
        !(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90))
      return Fail(
          r, Format("the agent settings are out of range (radius {0}, height {1}, climb {2}, slope {3}, cell size {4})",
                    s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize));

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellSize * 0.5f;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Vertical sizes are counted in ch, horizontal ones in cs. With the default settings ch is
    // 1/12, so height 2 gives 24, climb 0.4 gives 4.8 and is cut to 4, and radius 0.5 gives 3.
    // Rounding goes against the agent: height and radius up, climb down. Recast needs a height of
    // at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(0.5f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const Vector3 lo = g.bounds().min(), hi = g.bounds().max();
    cfg.bmin[0] = lo.x;
    cfg.bmin[1] = lo.y;
    cfg.bmin[2] = lo.z;
    cfg.bmax[0] = hi.x;
    // Headroom over the highest surface; it also keeps the volume from having zero height when the
    // geometry is flat.
    cfg.bmax[1] = hi.y + s.agentHeight;
    cfg.bmax[2] = hi.z;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since 65536 x 65536 overflows an int. The limit is on the
    // product: 8192 x 2048 cells still pass.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells)
      return Fail(r, Format("the walkable geometry spans {0} x {1} cells, more than {2} x {2}: use a larger cell size",
                            cfg.width, cfg.height, 4096));

    rcContext ctx(false);
    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
      return Fail(r, "could not make the voxel heightfield");
    const std::vector<float>& verts = g._verts;
    const std::vector<int>& tris = g._tris;
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    // Triangles start as unwalkable and only those within the slope limit are raised. Steep ones
    // are rasterised all the same, so that walls block.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
      return Fail(r, "could not rasterise the walkable geometry");
    // The order counts: this filter can make low steps walkable, and the two after it take away
    // ledges and spots without headroom, so they must come last.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
      return Fail(r, "could not make the compact heightfield");
    // The later stages read only the compact form, so the large heightfield is freed before they
    // allocate.
    solid.reset();
    // Carve before eroding, so that agents keep their radius from a carved footprint too.
    for (const auto& carve : g._carves)
      rcMarkConvexPolyArea(&ctx, carve.hull.data(), static_cast<int>(carve.hull.size() / 3),
                           carve.ymin - s.agentMaxClimb, carve.ymax, RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(r, "could not erode the walkable area");
    // Layer regions: carved footprints cut about half as many polygons out of the ground as watershed
    // regions do, and every path walk (the crowd's included) costs per polygon crossed.
    if (!rcBuildLayerRegions(&ctx, *chf, 0, cfg.minRegionArea)) return Fail(r, "could not build the regions");

    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
      return Fail(r, "could not trace the contours");
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
      return Fail(r, "could not build the polygon mesh");
    if (pmesh->npolys == 0) return Fail(r, "no walkable area is left once eroded by the agent radius");
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
      return Fail(r, "could not build the detail mesh");

    // One area, "Walkable" (0); a polygon's flags are its area's bit, which area masks test.
    for (int i = 0; i < pmesh->npolys; ++i) {
      pmesh->areas[i] = 0;
      // Detour's default query filter passes over polygons with no flag set, so a 0 here would
      // make the mesh impassable to it.
      pmesh->flags[i] = 1;
    }

    // These are borrowed pointers: pmesh and dmesh must live until dtCreateNavMeshData has copied
    // them into `data`.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // World units here, not the cell counts in cfg: 2.0 for the default height rather than 24.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // The polygon vertices are stored as cell offsets from this corner, so the bounds must come
    // from the same mesh.
    for (int i = 0; i < 3; ++i) {
      params.bmin[i] = pmesh->bmin[i];
      params.bmax[i] = pmesh->bmax[i];
    }
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
      return Fail(r, Format("could not pack the mesh ({0} vertices, {1} polygons)", pmesh->nverts, pmesh->npolys));
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
      dtFree(data);
      return Fail(r, "out of memory");
    }
    // With DT_TILE_FREE_DATA a successful init makes the mesh own `data`; until then each failure
    // path has to free it by hand.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
      dtFree(data);
      return Fail(r, "could not load the packed mesh");
    }
    r.mesh = std::move(mesh);
    r.polygonCount = pmesh->npolys;
    return true;
  }
};

// Run's return value can be dropped because a null mesh says the same. The geometry must not
// change during the call, which matters when it runs on a worker thread.
BuildResult Build(const BuildSettings& settings, const BuildGeometry& geometry) {
  BuildResult result;
  Builder::Run(settings, geometry, result);
  return result;
}

}  // namespace engine::navigation
