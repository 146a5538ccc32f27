<?xml version="1.0" encoding="UTF-8"?>
<!-- The import page of a tax data download. The page's structure is what
     the import reads: the "Slips" and "Summary" headings, one list per
     group whose first item holds the group's check box, and in the slips
     section a list per slip kind headed "<kind>Slip" whose entries carry
     the slip's values in the title of their fourth child. Each entry shows
     its group's type cut to 40 characters (more than any slip kind's name
     holds), cut once for the group: the page and the time it takes grow
     with the file, never with a type times the slips of its group. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="/">
    <xsl:variable name="data" select="//*[local-name()='TaxData']/*[2]"/>
    <html><head><meta charset="utf-8"/><title>CRA tax data</title>
      <style>body{font-family:sans-serif;font-size:13px;margin:16px}ul,ol{list-style:none;padding-left:12px}
        li div{color:#333}h2{font-size:15px;margin-top:16px}</style></head>
      <body>
        <h1>Tax data from the CRA for <xsl:value-of select="$data/*[1]/*[1]"/></h1>
        <p>Tick the groups to import into your return, then press Import.</p>
        <h2>Slips</h2>
        <xsl:for-each select="$data/*[local-name()='Slips']/*[local-name()='Group']">
          <xsl:variable name="shown" select="substring(@type, 1, 40)"/>
          <ul><li><input type="checkbox"/><xsl:value-of select="@type"/> slips</li>
            <li><ol><li><xsl:value-of select="concat(@type, 'Slip')"/></li>
              <xsl:for-each select="*[local-name()='Slip']">
                <li><b><xsl:value-of select="$shown"/></b><br/>
                  <xsl:choose>
                    <xsl:when test="@currency"><span>Exchange rate for <xsl:value-of select="@currency"/> <input type="text" value=""/></span></xsl:when>
                    <xsl:otherwise><span><xsl:value-of select="@issuer"/></span></xsl:otherwise>
                  </xsl:choose>
                  <div>
                    <xsl:attribute name="title">
                      <xsl:for-each select="*[local-name()='Box']"><xsl:if test="position() &gt; 1">|</xsl:if><xsl:value-of select="concat(@field, '=', .)"/></xsl:for-each>
                    </xsl:attribute>
                    <xsl:value-of select="@issuer"/>:<xsl:for-each select="*[local-name()='Box']"><xsl:value-of select="concat(' ', @field, ' ', .)"/></xsl:for-each>
                  </div></li>
              </xsl:for-each>
            </ol></li></ul>
        </xsl:for-each>
        <h2>Summary</h2>
        <xsl:for-each select="$data/*[local-name()='Amounts']/*[local-name()='Group']">
          <ul><li><input type="checkbox"/><xsl:value-of select="@label"/></li>
            <xsl:for-each select="*[local-name()='Amount']">
              <li title="{concat(@target, '=', .)}"><xsl:value-of select="concat(@label, ': ', .)"/></li>
            </xsl:for-each></ul>
        </xsl:for-each>
      </body></html>
  </xsl:template>
</xsl:stylesheet>
