<?xml version="1.0" encoding="UTF-8"?>
<!-- The notice of assessment as a page: the person's lines, then every
     line of the notice with its label and amount. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:strip-space elements="*"/>
  <xsl:template match="/">
    <xsl:variable name="notice" select="(//*[local-name()='T1Notice'])[1]"/>
    <html><head><meta charset="utf-8"/><title>Notice of assessment</title>
      <style>body{font-family:sans-serif;font-size:13px;margin:16px}td{padding:2px 8px}</style></head>
      <body><h1>Notice of assessment</h1>
        <p><xsl:value-of select="$notice/*[13]"/><br/><xsl:value-of select="$notice/*[14]"/><br/>
          <xsl:value-of select="$notice/*[15]"/><br/><xsl:value-of select="$notice/*[16]"/></p>
        <p>Social insurance number: <xsl:value-of select="$notice/*[11]"/></p>
        <table><xsl:for-each select="$notice/*[position() &gt; 16]">
          <tr><td><xsl:value-of select="@label"/></td><td><xsl:value-of select="."/></td></tr>
        </xsl:for-each></table>
      </body></html>
  </xsl:template>
</xsl:stylesheet>
