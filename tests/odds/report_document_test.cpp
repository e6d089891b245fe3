// Rendering a par sheet: a self-contained page with its texts escaped, and Markdown.
#include "odds/report_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pa::odds {
namespace {

// Texts carry characters special to HTML (<, &) and a pipe special to Markdown tables, so one
// document exercises the escaping of both renderers. The chart's last value is zero, to cover a
// bar of no length.
ReportDocument Sample() {
  ReportDocument doc;
  doc.title = "Sheet <1>";
  doc.language = "en";
  doc.Heading("Odds & ends");
  doc.Paragraph("a < b");
  doc.Table({{"name", "value"}, {{"a|b", "1"}, {"c", "2"}}});
  doc.Chart({"Shares", {{"big", 3.0}, {"small", 1.5}, {"none", 0.0}}, "%", 1});
  return doc;
}

TEST(ReportDocument, HtmlIsOneSelfContainedPageWithEscapedTexts) {
  const std::string html = RenderHtml(Sample());
  EXPECT_NE(html.find("<title>Sheet &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<h2>Odds &amp; ends</h2>"), std::string::npos);
  EXPECT_NE(html.find("<td>a|b</td>"), std::string::npos);
  EXPECT_NE(html.find("<svg"), std::string::npos);
  // The chart's unit and its single decimal place turn 3.0 into "3.0%".
  EXPECT_NE(html.find(">3.0%</text>"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("@font-face"), std::string::npos);
  EXPECT_EQ(html.find("NaN"), std::string::npos);
}

TEST(ReportDocument, MarkdownTablesAndTextBarsAndJsonBlocks) {
  const std::string md = RenderMarkdown(Sample());
  EXPECT_NE(md.find("# Sheet <1>\n"), std::string::npos);
  EXPECT_NE(md.find("| a\\|b | 1 |\n"), std::string::npos);
  // Bars scale to the largest value, so 3.0 fills all 40 marks. Labels are padded to the longest,
  // "small": "big" gets two spaces of padding and one as separator.
  EXPECT_NE(md.find("big   " + std::string(40, '#') + " 3.0%\n"), std::string::npos) << md;
  EXPECT_NE(md.find("none   0.0%\n"), std::string::npos);
  const auto json = nlohmann::json::parse(RenderJson(Sample()));
  EXPECT_EQ(json["blocks"].size(), 4u);
  // Block 2 is the table, after heading and paragraph. JSON keeps the pipe as it is; only Markdown
  // escapes it.
  EXPECT_EQ(json["blocks"][2]["table"]["rows"][0][0], "a|b");
}

}  // namespace
}  // namespace pa::odds
