// Regions as spans per scan line, and the polygon rasteriser that both Polygon and
// CreatePolygonRgn use, so a region always covers exactly the pixels a fill paints.
#include <algorithm>
#include <climits>

#include "platform/internal.h"

namespace plat {

// Spans and rows are half-open: (2, 3, 5, 4) gives top_ 3 and one row with the span 2 to 5, which
// covers pixels 2, 3 and 4. A rectangle without width or height, or turned inside out, gives the
// empty region.
Region Region::FromRect(int left, int top, int right, int bottom) {
    Region r;
    if (right <= left || bottom <= top) return r;
    r.top_ = top;
    r.rows_.assign(bottom - top, std::vector<Span>{{left, right}});
    return r;
}

// A pixel belongs to the polygon when its centre does, by the fill rule. Vertices have whole
// coordinates, so a centre line y + 0.5 never passes through one; an edge shared by two
// polygons yields the same crossing in both, so neighbours neither overlap nor leave gaps.
Region Region::FromPolygon(const POINT* pts, int n, int fill_mode) {
    Region r;
    if (n < 3) return r;
    int ymin = INT_MAX, ymax = INT_MIN;
    for (int i = 0; i < n; ++i) {
        ymin = std::min(ymin, pts[i].y);
        ymax = std::max(ymax, pts[i].y);
    }
    if (ymax <= ymin) return r;
    r.top_ = ymin;
    // Row ymax is left out because its centre line already lies below the lowest vertex.
    r.rows_.resize(ymax - ymin);
    struct Crossing {
        int64_t x;  // first pixel whose centre is right of the crossing
        int dir;
    };
    std::vector<Crossing> xs;
    for (int y = ymin; y < ymax; ++y) {
        xs.clear();
        for (int i = 0; i < n; ++i) {
            POINT a = pts[i], b = pts[(i + 1) % n];
            int dir = 1;
            // A horizontal edge crosses no centre line, and skipping it keeps dy above zero for
            // the division below.
            if (a.y == b.y) continue;
            // Each edge is walked from top to bottom, so polygons that share it compute the same
            // crossing; dir remembers its real direction for the winding count.
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            // Edge covers centre line 2y+1 when 2a.y <= 2y+1 < 2b.y.
            if (2 * a.y > 2 * y + 1 || 2 * y + 1 >= 2 * b.y) continue;
            const int64_t dy = b.y - a.y, dx = b.x - a.x;
            // Crossing x = N / D with N = 2*a.x*dy + (2y+1-2a.y)*dx, D = 2*dy; the first pixel
            // x with x + 0.5 >= N/D is ceil((2N - D) / 2D).
            const int64_t num = 2 * (2 * a.x * dy + (2 * y + 1 - 2 * a.y) * dx) - 2 * dy;
            const int64_t den = 4 * dy;
            int64_t q = num / den;
            // Integer division truncates towards zero, which is already rounding up for a negative
            // quotient; only a positive one needs the step.
            if (num % den != 0 && num > 0) ++q;
            xs.push_back({q, dir});
        }
        std::sort(xs.begin(), xs.end(),
                  [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
        std::vector<Span>& row = r.rows_[y - ymin];
        int wind = 0;
        for (size_t k = 0; k + 1 < xs.size(); ++k) {
            wind += xs[k].dir;
            // WINDING fills while the sum of directions is not zero; otherwise the gaps after
            // crossings 0, 2, 4 and so on are filled.
            const bool inside = fill_mode == WINDING ? wind != 0 : (k % 2) == 0;
            const int x0 = static_cast<int>(xs[k].x), x1 = static_cast<int>(xs[k + 1].x);
            // Two crossings can round to the same pixel when no centre lies between them. The
            // winding count was updated above, so skipping the gap loses nothing.
            if (!inside || x1 <= x0) continue;
            // A winding count going from 1 to 2 splits one filled stretch into touching pieces;
            // they are joined so that spans in a row stay apart.
            if (!row.empty() && row.back().x1 >= x0)
                row.back().x1 = std::max(row.back().x1, x1);
            else
                row.push_back({x0, x1});
        }
    }
    r.Trim();
    return r;
}

bool Region::Empty() const {
    // This test is enough because Trim removes the rows altogether when none of them has a span.
    return rows_.empty();
}

bool Region::Contains(int x, int y) const {
    if (y < top_ || y >= top_ + static_cast<int>(rows_.size())) return false;
    for (const Span& s : rows_[y - top_])
        if (x >= s.x0 && x < s.x1) return true;
    return false;
}

RECT Region::Bounds() const {
    if (rows_.empty()) return RECT{0, 0, 0, 0};
    int l = INT_MAX, r = INT_MIN;
    // Spans are sorted, so the first and last of a row give its extent. Rows between the outer
    // ones may be empty, as in a region of two separate parts.
    for (const auto& row : rows_)
        if (!row.empty()) {
            l = std::min(l, row.front().x0);
            r = std::max(r, row.back().x1);
        }
    return RECT{l, top_, r, top_ + static_cast<int>(rows_.size())};
}

void Region::Offset(int dx, int dy) {
    top_ += dy;
    for (auto& row : rows_)
        for (Span& s : row) {
            s.x0 += dx;
            s.x1 += dx;
        }
}

// Applies op to each stretch between neighbouring span ends, row by row. With 0 to 5 and 3 to 8
// the ends are 0, 3, 5, 8: a union joins all three stretches into 0 to 8, a subtraction keeps 0 to
// 3. Rows empty in both are skipped, so op must give false for two false inputs.
template <typename Op>
void Region::Combine(const Region& o, Op op) {
    if (rows_.empty() && o.rows_.empty()) return;
    // An empty region's top_ says nothing about position and must not stretch the range of rows.
    int top = rows_.empty() ? o.top_ : (o.rows_.empty() ? top_ : std::min(top_, o.top_));
    int bottom =
        std::max(top_ + static_cast<int>(rows_.size()), o.top_ + static_cast<int>(o.rows_.size()));
    if (rows_.empty()) bottom = o.top_ + static_cast<int>(o.rows_.size());
    if (o.rows_.empty()) bottom = top_ + static_cast<int>(rows_.size());
    std::vector<std::vector<Span>> out(bottom - top);
    static const std::vector<Span> none;
    std::vector<int> edges;
    for (int y = top; y < bottom; ++y) {
        const auto& a =
            (y >= top_ && y < top_ + static_cast<int>(rows_.size())) ? rows_[y - top_] : none;
        const auto& b = (y >= o.top_ && y < o.top_ + static_cast<int>(o.rows_.size()))
                            ? o.rows_[y - o.top_]
                            : none;
        if (a.empty() && b.empty()) continue;
        edges.clear();
        for (const Span& s : a) edges.insert(edges.end(), {s.x0, s.x1});
        for (const Span& s : b) edges.insert(edges.end(), {s.x0, s.x1});
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        size_t ia = 0, ib = 0;
        auto& row = out[y - top];
        for (size_t k = 0; k + 1 < edges.size(); ++k) {
            const int x = edges[k];
            while (ia < a.size() && a[ia].x1 <= x) ++ia;
            while (ib < b.size() && b[ib].x1 <= x) ++ib;
            const bool in_a = ia < a.size() && a[ia].x0 <= x;
            const bool in_b = ib < b.size() && b[ib].x0 <= x;
            if (!op(in_a, in_b)) continue;
            if (!row.empty() && row.back().x1 == x)
                row.back().x1 = edges[k + 1];
            else
                row.push_back({x, edges[k + 1]});
        }
    }
    top_ = top;
    // The rows are replaced only now because the loop reads them through references.
    rows_ = std::move(out);
    Trim();
}

void Region::Union(const Region& o) {
    Combine(o, [](bool a, bool b) { return a || b; });
}

// Only the rows both regions share can stay.
void Region::Intersect(const Region& o) {
    // An empty region has no rows, so bottom cannot exceed top and the early exit handles it.
    const int top = std::max(top_, o.top_);
    const int bottom =
        std::min(top_ + static_cast<int>(rows_.size()), o.top_ + static_cast<int>(o.rows_.size()));
    if (bottom <= top) {
        rows_.clear();
        top_ = 0;
        return;
    }
    std::vector<std::vector<Span>> out(bottom - top);
    for (int y = top; y < bottom; ++y) {
        const auto& a = rows_[y - top_];
        const auto& b = o.rows_[y - o.top_];
        auto& row = out[y - top];
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            const int x0 = std::max(a[i].x0, b[j].x0), x1 = std::min(a[i].x1, b[j].x1);
            if (x1 > x0) row.push_back({x0, x1});
            // The span that ends first can meet nothing further and is passed. For 0 to 4 and 6 to
            // 9 against 2 to 7, this yields 2 to 4, then 6 to 7.
            if (a[i].x1 < b[j].x1)
                ++i;
            else
                ++j;
        }
    }
    top_ = top;
    rows_ = std::move(out);
    Trim();
}

void Region::Subtract(const Region& o) {
    if (rows_.empty() || o.rows_.empty()) return;
    // Only rows this region has can lose pixels. Cutting the other region to them keeps Combine
    // from building rows that Trim would throw away.
    Region limited = o;
    limited.Intersect(
        Region::FromRect(INT_MIN / 2, top_, INT_MAX / 2, top_ + static_cast<int>(rows_.size())));
    if (limited.rows_.empty()) return;
    Combine(limited, [](bool a, bool b) { return a && !b; });
}

void Region::Trim() {
    size_t first = 0;
    while (first < rows_.size() && rows_[first].empty()) ++first;
    size_t last = rows_.size();
    while (last > first && rows_[last - 1].empty()) --last;
    if (first == last) {
        rows_.clear();
        top_ = 0;
        return;
    }
    // Empty rows are cut only at the ends, and top_ moves down by the number cut in front, so the
    // remaining rows keep their y.
    if (first > 0 || last < rows_.size()) {
        rows_ = std::vector<std::vector<Span>>(rows_.begin() + first, rows_.begin() + last);
        top_ += static_cast<int>(first);
    }
}

}  // namespace plat
