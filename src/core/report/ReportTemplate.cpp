/*
 * Parses a line-based page template into named pages of positioned objects, and supplies helpers
 * for using it: page lookup by name, font sizes, bracket expansion and data-set field names.
 * Reader walks the text once; each line is a '#' comment, a paper, page, footer or origin
 * directive, or an object added to whichever page or footer came last. Object positions are offset
 * by the current origin. Footer objects are gathered apart and appended to every page once the
 * whole text is read.
 */
#include "report/ReportTemplate.h"

#include <array>
#include <charconv>
#include <map>

#include "text/Ascii.h"

namespace korvane::report {

namespace {

// Splits on runs of spaces and tabs only; "a  b\t" gives "a" and "b", and a blank line gives
// nothing.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::optional<double> number(std::string_view word) {
  double value = 0;
  // The whole word must be a number: "12" gives 12, while "12mm" or an empty word gives nullopt.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

const std::map<std::string_view, ObjectKind, std::less<>> kKinds = {
    {"text", ObjectKind::Text},   {"memo", ObjectKind::Memo}, {"picture", ObjectKind::Picture},
    {"frame", ObjectKind::Frame}, {"rule", ObjectKind::Rule},
};

// Applies one style word; false for a word that is none.
bool applyStyle(TemplateObject& o, std::string_view word) {
  if (word == "small") {
    o.size = FontSize::Small;
  } else if (word == "normal") {
    o.size = FontSize::Normal;
  } else if (word == "large") {
    o.size = FontSize::Large;
  } else if (word == "bold") {
    o.bold = true;
  } else if (word == "underline") {
    o.underline = true;
  } else if (word == "blue") {
    o.blue = true;
  } else if (word == "left") {
    o.align = Align::Left;
  } else if (word == "right") {
    o.align = Align::Right;
  } else if (word == "center") {
    o.align = Align::Center;
  } else if (word == "keep") {
    o.keepAspect = true;
  } else if (word.starts_with("image=")) {
    o.image = std::string(word.substr(6));
  } else if (word.starts_with("width=")) {
    const auto width = number(word.substr(6));
    if (!width || *width <= 0) return false;
    o.penWidth = *width;
  } else {
    return false;
  }
  return true;
}

class Reader {
 public:
  std::optional<ReportTemplate> read(std::string_view text, std::string& error) {
    int lineNumber = 0;
    size_t start = 0;
    // Using <= makes empty text, or text ending in a newline, still yield a final empty line,
    // which readLine skips; lineNumber counts from 1 for the error text.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNumber;
      if (!readLine(line)) {
        error = "line " + std::to_string(lineNumber) + ": " + why_;
        return std::nullopt;
      }
      start = end + 1;
    }
    // Footer objects go after each page's own objects, and a footer declared after the pages still
    // reaches all of them.
    for (PageTemplate& page : result_.pages) {
      page.objects.insert(page.objects.end(), footer_.begin(), footer_.end());
    }
    if (result_.pages.empty()) {
      error = "no page";
      return std::nullopt;
    }
    return std::move(result_);
  }

 private:
  bool fail(std::string why) {
    why_ = std::move(why);
    return false;
  }

  bool readLine(std::string_view line) {
    std::string_view text;
    bool hasText = false;
    // The text is cut off before splitting into words, so it keeps its spaces; the separator needs
    // a space on both sides, and a " | " with nothing after it still counts as text.
    if (const size_t bar = line.find(" | "); bar != std::string_view::npos) {
      text = line.substr(bar + 3);
      line = line.substr(0, bar);
      hasText = true;
    }
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0].starts_with('#')) return true;
    if (w[0] == "paper") return readPaper(w);
    if (w[0] == "page") {
      if (w.size() != 2) return fail("a page needs its name");
      result_.pages.push_back({std::string(w[1]), {}});
      target_ = &result_.pages.back().objects;
      originX_ = originY_ = 0;
      return true;
    }
    if (w[0] == "footer") {
      target_ = &footer_;
      originX_ = originY_ = 0;
      return true;
    }
    if (w[0] == "origin") {
      const auto x = w.size() == 3 ? number(w[1]) : std::nullopt;
      const auto y = w.size() == 3 ? number(w[2]) : std::nullopt;
      if (!x || !y) return fail("origin needs X and Y");
      originX_ = *x;
      originY_ = *y;
      return true;
    }
    return readObject(w, text, hasText);
  }

  bool readPaper(const std::vector<std::string_view>& w) {
    const auto width = w.size() == 4 ? number(w[1]) : std::nullopt;
    const auto height = w.size() == 4 ? number(w[2]) : std::nullopt;
    const auto margin = w.size() == 4 ? number(w[3]) : std::nullopt;
    // Needs exactly WIDTH HEIGHT MARGIN with room left inside the margins: 210 297 10 passes,
    // while 20 297 10 fails because 20 is not more than 2 times 10.
    if (!width || !height || !margin || *width <= 2 * *margin || *height <= 2 * *margin) {
      return fail("paper needs WIDTH HEIGHT MARGIN");
    }
    result_.paperWidth = *width;
    result_.paperHeight = *height;
    result_.margin = *margin;
    return true;
  }

  bool readObject(const std::vector<std::string_view>& w, std::string_view text, bool hasText) {
    const auto kind = kKinds.find(w[0]);
    if (kind == kKinds.end()) return fail("unknown word '" + std::string(w[0]) + "'");
    if (!target_) return fail("an object before the first page");
    TemplateObject o;
    o.kind = kind->second;
    const bool rule = o.kind == ObjectKind::Rule;
    // A rule takes X Y W only, so its height stays 0 from the zeroed array.
    const size_t numbers = rule ? 3 : 4;
    if (w.size() < 2 + numbers)
      return fail("an object needs NAME X Y W" + std::string(rule ? "" : " H"));
    // A name of "-" leaves o.name at its default.
    if (w[1] != "-") o.name = std::string(w[1]);
    std::array<double, 4> n{};
    for (size_t i = 0; i < numbers; ++i) {
      const auto v = number(w[2 + i]);
      if (!v || *v < 0) return fail("not a size: '" + std::string(w[2 + i]) + "'");
      n[i] = *v;
    }
    // Example: after "origin 10 20", "text Title 5 5 100 12" gets its box at 15, 25 with size 100
    // by 12.
    o.box = {originX_ + n[0], originY_ + n[1], n[2], n[3]};
    // Every word after the numbers must be a style, applied in order so a later alignment or size
    // replaces an earlier one; a surplus number fails here as an unknown style.
    for (size_t i = 2 + numbers; i < w.size(); ++i) {
      if (!applyStyle(o, w[i])) return fail("unknown style '" + std::string(w[i]) + "'");
    }
    const bool takesText = o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo;
    if (hasText && !takesText) return fail("only a text or memo has a text");
    o.text = std::string(text);
    target_->push_back(std::move(o));
    return true;
  }

  ReportTemplate result_;
  std::vector<TemplateObject> footer_;
  std::vector<TemplateObject>* target_ = nullptr;
  double originX_ = 0;
  double originY_ = 0;
  std::string why_;
};

}  // namespace

// Returns the first page whose name matches without ASCII case, or nullptr when none does.
const PageTemplate* ReportTemplate::page(std::string_view name) const {
  for (const PageTemplate& p : pages) {
    if (text::equalIgnoringAsciiCase(p.name, name)) return &p;
  }
  return nullptr;
}

std::optional<ReportTemplate> Parse_Report_Template(std::string_view text, std::string& error) {
  return Reader().read(text, error);
}

double Font_Points(FontSize size) {
  switch (size) {
    case FontSize::Small:
      return 8;
    case FontSize::Large:
      return 12;
    case FontSize::Normal:
      break;
  }
  return 10;
}

// Each [name] is replaced by what answer returns for name, and "[a[b]" passes "a[b"; from a '['
// with no ']' after it the rest stays as it stands. Example: "Cost [Total] EUR" gives "Cost " +
// answer("Total") + " EUR".
std::string Expand_Text(std::string_view text,
                        const std::function<std::string(std::string_view)>& answer) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('[', i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find(']', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    out += answer(text.substr(open + 1, close - open - 1));
    i = close + 1;
  }
  out.append(text.substr(i));
  return out;
}

std::optional<std::string_view> Data_Set_Field(std::string_view expression) {
  constexpr std::string_view kPrefix = "ArrayDS.\"";
  // At least one character must sit between the quotes: ArrayDS."X", with the prefix in any case,
  // gives X, while ArrayDS."" gives nullopt.
  if (expression.size() <= kPrefix.size() + 1 || !expression.ends_with('"')) return std::nullopt;
  if (!text::equalIgnoringAsciiCase(expression.substr(0, kPrefix.size()), kPrefix))
    return std::nullopt;
  return expression.substr(kPrefix.size(), expression.size() - kPrefix.size() - 1);
}

}  // namespace korvane::report
