/*
 * Collects a report as an ordered list of blocks and writes the finished list as HTML, Markdown or
 * JSON. Heading, Paragraph, Table and Chart each append one block, so the order of the calls is
 * the order on the page. The three renderers only read the document and walk the same list, each
 * with its own escaping and its own form of chart: SVG bars, rows of hash signs, or plain data. A
 * new kind of block needs a case in all three.
 */
#include "odds/report_document.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pa::odds {
namespace {

// Works in one pass over the input, so the ampersands it writes are not escaped again. Going byte
// by byte is fine for Chinese text, since no byte of a multi-byte UTF-8 character equals one of
// these four. Apostrophes stay as they are, so attributes filled from this must use double quotes,
// as the ones here do.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Markdown tables take no bars or line breaks inside a cell.
std::string EscapeCell(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '|') {
      // The backslash keeps the bar as text; a bare one would end the cell and shift the rest of
      // the row.
      out += "\\|";
    } else if (c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Starts from 0, so an empty chart or one with no positive value gives 0, which both chart writers
// test before dividing by it.
double Largest(const ReportChart& chart) {
  double largest = 0;
  for (const auto& bar : chart.bars) largest = std::max(largest, bar.second);
  return largest;
}

// Pixels across a chart: labels take the first 220, values the last 120, and the bars share the
// 420 between them.
constexpr int kChartWidth = 760;
constexpr int kLabelWidth = 220;
constexpr int kValueWidth = 120;
constexpr int kRowHeight = 24;

// Draws one row per bar, scaled so that the largest fills the room. The colours and fonts come
// from the classes in kStyle, so the picture depends on the page around it.
std::string SvgChart(const ReportChart& chart) {
  const double largest = Largest(chart);
  // The rows start at y 30, below the title, and 4 pixels remain under the last: three bars give
  // 24 * 3 + 34 = 106.
  const int height = kRowHeight * static_cast<int>(chart.bars.size()) + 34;
  const int room = kChartWidth - kLabelWidth - kValueWidth;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kChartWidth << "\" height=\""
      << height << "\" role=\"img\" aria-label=\"" << EscapeHtml(chart.title) << "\">\n";
  svg << "<text x=\"0\" y=\"18\" class=\"ct\">" << EscapeHtml(chart.title) << "</text>\n";
  int y = 30;
  for (const auto& [label, value] : chart.bars) {
    // A value of 0.5 beside a largest of 2 gets 420 * 0.5 / 2 = 105 pixels. Negative values get an
    // empty bar, because a rect may not have a negative width, but their number is still printed.
    const double width = largest > 0 ? room * std::max(0.0, value) / largest : 0;
    svg << "<text x=\"" << kLabelWidth - 8 << "\" y=\"" << y + 16
        << "\" text-anchor=\"end\" class=\"cl\">" << EscapeHtml(label) << "</text>";
    svg << "<rect x=\"" << kLabelWidth << "\" y=\"" << y + 4 << "\" width=\"" << Fixed(width, 1)
        << "\" height=\"" << kRowHeight - 8 << "\" class=\"cb\"/>";
    svg << "<text x=\"" << kLabelWidth + width + 6 << "\" y=\"" << y + 16 << "\" class=\"cv\">"
        << EscapeHtml(Fixed(value, chart.decimals) + chart.unit) << "</text>\n";
    y += kRowHeight;
  }
  svg << "</svg>\n";
  return svg.str();
}

// Goes into the style element unescaped. The first column is left-aligned for names and the others
// right-aligned for figures, which the Markdown tables repeat; ct, cl, cv and cb are the classes
// SvgChart uses.
const char* const kStyle =
    "body{font-family:sans-serif;max-width:960px;margin:24px auto;padding:0 16px;color:#222}"
    "h1{border-bottom:3px solid #8a1c1c}h2{margin-top:36px;border-bottom:1px solid #ccc}"
    "table{border-collapse:collapse;margin:12px 0}td,th{border:1px solid #bbb;padding:3px 9px;"
    "text-align:right}th{background:#f1e6d8}td:first-child,th:first-child{text-align:left}"
    "tr:nth-child(even) td{background:#fafafa}p{line-height:1.45}"
    ".ct{font:bold 14px sans-serif}.cl,.cv{font:12px sans-serif}.cb{fill:#b5473a}";

}  // namespace

// The level goes unchecked into the HTML tag and the count of hash signs, so it has to be 1 to 6.
// Both renderers already use level 1 for the document's title.
void ReportDocument::Heading(std::string text, int level) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::kHeading;
  block.level = level;
  block.text = std::move(text);
  blocks.push_back(std::move(block));
}

// Leaves the kind unset and so relies on a new block being a paragraph by default.
void ReportDocument::Paragraph(std::string text) {
  ReportBlock block;
  block.text = std::move(text);
  blocks.push_back(std::move(block));
}

void ReportDocument::Table(ReportTable table) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::kTable;
  block.table = std::move(table);
  blocks.push_back(std::move(block));
}

void ReportDocument::Chart(ReportChart chart) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::kChart;
  block.chart = std::move(chart);
  blocks.push_back(std::move(block));
}

// Gives a fixed number of decimals, so 0.98765 with 2 becomes 0.99. Text beyond 63 characters is
// cut off rather than written past the buffer.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Makes a page that stands alone, with its style and charts inside it. Every text from the
// document passes through EscapeHtml on its way in.
std::string RenderHtml(const ReportDocument& document) {
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"" << EscapeHtml(document.language)
       << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << EscapeHtml(document.title)
       << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n<h1>"
       << EscapeHtml(document.title) << "</h1>\n";
  for (const ReportBlock& block : document.blocks) {
    switch (block.kind) {
      case ReportBlock::Kind::kHeading:
        html << "<h" << block.level << ">" << EscapeHtml(block.text) << "</h" << block.level
             << ">\n";
        break;
      case ReportBlock::Kind::kParagraph:
        html << "<p>" << EscapeHtml(block.text) << "</p>\n";
        break;
      case ReportBlock::Kind::kTable:
        html << "<table>\n<tr>";
        for (const std::string& cell : block.table.head)
          html << "<th>" << EscapeHtml(cell) << "</th>";
        html << "</tr>\n";
        for (const auto& row : block.table.rows) {
          html << "<tr>";
          for (const std::string& cell : row) html << "<td>" << EscapeHtml(cell) << "</td>";
          html << "</tr>\n";
        }
        html << "</table>\n";
        break;
      case ReportBlock::Kind::kChart:
        html << SvgChart(block.chart);
        break;
    }
  }
  html << "</body>\n</html>\n";
  return html.str();
}

std::string RenderMarkdown(const ReportDocument& document) {
  std::ostringstream md;
  md << "# " << document.title << "\n";
  for (const ReportBlock& block : document.blocks) {
    // The blank line keeps blocks apart; without it, Markdown would run a paragraph into the next
    // one or into a table.
    md << "\n";
    switch (block.kind) {
      case ReportBlock::Kind::kHeading:
        md << std::string(static_cast<std::size_t>(block.level), '#') << ' ' << block.text << "\n";
        break;
      case ReportBlock::Kind::kParagraph:
        md << block.text << "\n";
        break;
      case ReportBlock::Kind::kTable: {
        md << '|';
        for (const std::string& cell : block.table.head) md << ' ' << EscapeCell(cell) << " |";
        md << "\n|";
        // The row of dashes is what makes Markdown read the lines as a table, and it needs one
        // entry per head cell. The colon right-aligns every column but the first.
        for (std::size_t i = 0; i < block.table.head.size(); ++i)
          md << (i == 0 ? " --- |" : " ---: |");
        md << "\n";
        for (const auto& row : block.table.rows) {
          md << '|';
          for (const std::string& cell : row) md << ' ' << EscapeCell(cell) << " |";
          md << "\n";
        }
        break;
      }
      case ReportBlock::Kind::kChart: {
        const double largest = Largest(block.chart);
        // The code fence keeps the spaces and line breaks that line up the bars.
        md << "**" << block.chart.title << "**\n\n```\n";
        // Width and padding are both counted in bytes, so the subtraction below cannot go under
        // zero, and the longest label still gets one space.
        std::size_t width = 0;
        for (const auto& bar : block.chart.bars) width = std::max(width, bar.first.size());
        for (const auto& [label, value] : block.chart.bars) {
          // The largest bar is 40 signs long; adding 0.5 rounds to the nearest whole sign. A value
          // of 0.5 beside a largest of 2 gives 10.
          const int length =
              largest > 0 ? static_cast<int>(40 * std::max(0.0, value) / largest + 0.5) : 0;
          md << label << std::string(width - label.size() + 1, ' ')
             << std::string(static_cast<std::size_t>(length), '#') << ' '
             << Fixed(value, block.chart.decimals) << block.chart.unit << "\n";
        }
        md << "```\n";
        break;
      }
    }
  }
  return md.str();
}

// Keeps the content without its presentation: texts go in unescaped, because the library does its
// own quoting, and chart values stay full numbers, without the unit or rounding. The ordered type
// keeps keys in the order they are added.
std::string RenderJson(const ReportDocument& document) {
  nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
  for (const ReportBlock& block : document.blocks) {
    switch (block.kind) {
      case ReportBlock::Kind::kHeading:
        blocks.push_back({{"heading", block.text}, {"level", block.level}});
        break;
      case ReportBlock::Kind::kParagraph:
        blocks.push_back({{"paragraph", block.text}});
        break;
      case ReportBlock::Kind::kTable:
        // The nested braces build an object: a list made up only of pairs that start with a string
        // becomes keys and values.
        blocks.push_back({{"table", {{"head", block.table.head}, {"rows", block.table.rows}}}});
        break;
      case ReportBlock::Kind::kChart: {
        nlohmann::ordered_json bars = nlohmann::ordered_json::array();
        // A single label and number is not a list of pairs, so each bar becomes a two-element
        // array, which keeps the order and allows repeated labels.
        for (const auto& [label, value] : block.chart.bars) bars.push_back({label, value});
        blocks.push_back({{"chart", {{"title", block.chart.title}, {"bars", bars}}}});
        break;
      }
    }
  }
  nlohmann::ordered_json json;
  json["title"] = document.title;
  json["language"] = document.language;
  json["blocks"] = blocks;
  // By default dump throws if a string is not valid UTF-8, so labels and texts must be.
  return json.dump() + "\n";
}

}  // namespace pa::odds
