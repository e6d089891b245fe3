#pragma once

// A small document model for par sheets — headings, paragraphs, tables and bar charts — and
// its two renderings: one self-contained HTML page (charts as inline SVG, no scripts, no
// fonts to fetch) and Markdown (charts as text bars).
#include <string>
#include <utility>
#include <vector>

namespace pa::odds {

struct ReportTable {
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> rows;
};

struct ReportChart {
  std::string title;
  std::vector<std::pair<std::string, double>> bars;  // label, value (0 or more)
  std::string unit;                                  // shown after each value
  int decimals = 2;
};

struct ReportBlock {
  enum class Kind { kHeading, kParagraph, kTable, kChart } kind = Kind::kParagraph;
  int level = 2;  // of a heading
  std::string text;
  ReportTable table;
  ReportChart chart;
};

struct ReportDocument {
  std::string title;
  std::string language;  // the page's language tag, "en" or "zh-Hant"
  std::vector<ReportBlock> blocks;

  void Heading(std::string text, int level = 2);
  void Paragraph(std::string text);
  void Table(ReportTable table);
  void Chart(ReportChart chart);
};

std::string RenderHtml(const ReportDocument& document);
std::string RenderMarkdown(const ReportDocument& document);
// The blocks as one JSON object, for tools.
std::string RenderJson(const ReportDocument& document);

// A number with a fixed count of decimals.
std::string Fixed(double value, int decimals);

}  // namespace pa::odds
