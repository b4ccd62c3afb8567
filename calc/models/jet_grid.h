#pragma once
// Storage of the jet models' profile data, indexed 1-based as the models'
// formulas are written: JetArray holds one value per section (or per profile
// point), SectionGrid one value per section and profile point, element
// (i, j) for section i and point j, with the section index varying fastest
// (leading dimension NSEC), the layout the profile writers and the target
// load read.

#include <cstddef>
#include <span>
#include <vector>

namespace halvo::models {

class JetArray {
public:
    explicit JetArray(int size = 0) : values_(static_cast<std::size_t>(size), 0.0) {}

    double& operator()(int i) { return values_[static_cast<std::size_t>(i - 1)]; }
    double operator()(int i) const { return values_[static_cast<std::size_t>(i - 1)]; }
    int size() const { return static_cast<int>(values_.size()); }
    std::span<const double> values() const { return values_; }
    void fill(double value) { values_.assign(values_.size(), value); }

private:
    std::vector<double> values_;
};

class SectionGrid {
public:
    SectionGrid(int sections = 0, int points = 0)
        : sections_(sections), points_(points), values_(static_cast<std::size_t>(sections * points), 0.0) {}

    double& operator()(int i, int j) { return values_[index(i, j)]; }
    double operator()(int i, int j) const { return values_[index(i, j)]; }
    int sections() const { return sections_; }
    int points() const { return points_; }
    // The NRAD values of section i, in point order.
    std::vector<double> section(int i) const {
        std::vector<double> row(static_cast<std::size_t>(points_));
        for (int j = 1; j <= points_; ++j) row[static_cast<std::size_t>(j - 1)] = (*this)(i, j);
        return row;
    }
    // All elements in storage order (section index fastest).
    std::span<const double> values() const { return values_; }
    void fill(double value) { values_.assign(values_.size(), value); }

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>((i - 1) + (j - 1) * sections_);
    }

    int sections_;
    int points_;
    std::vector<double> values_;
};

}  // namespace halvo::models
